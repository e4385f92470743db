#include "ui/ClickList.h"

#include <QKeyEvent>
#include <QMouseEvent>

namespace ui {

ClickList::ClickList(QWidget* parent) : QListWidget(parent) {}

int ClickList::chosenRow() const
{
    const int row = currentRow();
    if (row < 0) {
        return -1;
    }
    if (singleSelection() && !item(row)->isSelected()) {
        return -1;
    }
    return row;
}

template <typename Act>
void ClickList::byPlayer(Act act)
{
    if (inPlayerAct_) {
        act();
        return;
    }
    const int before = chosenRow();
    inPlayerAct_ = true;
    act();
    inPlayerAct_ = false;
    const int after = chosenRow();
    if (after >= 0 && after != before) {
        emit entryClicked(after);
    }
}

bool ClickList::singleSelection() const { return selectionMode() == QAbstractItemView::SingleSelection; }

template <typename Handler>
void ClickList::otherButton(QMouseEvent* event, Handler stock)
{
    // In a list of single selection only the left button chooses: the others leave the list as it is.
    // A list of several selected entries keeps the toolkit's handling of every button.
    if (singleSelection()) {
        event->accept();
        return;
    }
    stock();
}

void ClickList::keyboardSearch(const QString& search)
{
    byPlayer([this, &search] { QListWidget::keyboardSearch(search); });
}

void ClickList::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        otherButton(event, [this, event] { QListWidget::mousePressEvent(event); });
        return;
    }
    const QModelIndex at = indexAt(event->position().toPoint());
    gesture_ = true;
    pressOnEntry_ = at.isValid() && (at.flags() & Qt::ItemIsEnabled);
    pressRow_ = pressOnEntry_ ? at.row() : -1;
    rowBeforeGesture_ = chosenRow();
    QListWidget::mousePressEvent(event);
}

void ClickList::mouseMoveEvent(QMouseEvent* event)
{
    // A move with the left button held drags the highlight over the entries; the release chooses.
    if ((event->buttons() & Qt::LeftButton) && !gesture_) {
        event->accept();
        return;
    }
    QListWidget::mouseMoveEvent(event);
}

void ClickList::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        otherButton(event, [this, event] { QListWidget::mouseReleaseEvent(event); });
        return;
    }
    const bool endsGesture = gesture_;
    gesture_ = false;
    QListWidget::mouseReleaseEvent(event);
    if (!endsGesture) {
        return;
    }
    const int row = chosenRow();
    if (row >= 0 && (pressOnEntry_ || row != rowBeforeGesture_)) {
        emit entryClicked(row);
    }
}

void ClickList::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        otherButton(event, [this, event] { QListWidget::mouseDoubleClickEvent(event); });
        return;
    }
    const QModelIndex at = indexAt(event->position().toPoint());
    if (at.isValid() && !gesture_ && at.row() == pressRow_ && at.row() == currentRow()) {
        // The second press of a double-click on the entry the first one clicked: its release is no
        // further click.
        pressRow_ = -1;
        event->accept();
        emit entryDoubleClicked(at.row());
        return;
    }
    // A double-click that does not land on the entry just clicked is a press of its own.
    QMouseEvent press(QEvent::MouseButtonPress, event->position(), event->scenePosition(), event->globalPosition(),
                      event->button(), event->buttons(), event->modifiers(), event->pointingDevice());
    mousePressEvent(&press);
    event->setAccepted(press.isAccepted());
}

void ClickList::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        const int row = chosenRow();
        if (row < 0) {
            event->ignore();
            return;
        }
        event->accept();
        emit entryDoubleClicked(row);
        return;
    }
    byPlayer([this, event] { QListWidget::keyPressEvent(event); });
}

QItemSelectionModel::SelectionFlags ClickList::selectionCommand(const QModelIndex& index, const QEvent* event) const
{
    const QItemSelectionModel::SelectionFlags command = QListWidget::selectionCommand(index, event);
    if (!singleSelection()) {
        return command;
    }
    // In a list of single selection one entry stays chosen: nothing takes the highlight off it (a press
    // beside the entries, Control with a click or the space bar).
    if (!index.isValid()) {
        return QItemSelectionModel::NoUpdate;
    }
    if (command & (QItemSelectionModel::Deselect | QItemSelectionModel::Toggle)) {
        return QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows;
    }
    return command;
}

} // namespace ui
