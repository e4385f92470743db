#pragma once

#include <QListWidget>

namespace ui {

// A list box as players know it. Every change of the chosen entry that the player makes is a click of
// that entry: a click on an entry (on the entry already chosen too), the release after a press dragged
// over the list, an arrow, Home, End, Page Up and Page Down, and a typed letter or digit; one click per
// change. A double-click on an entry, or Enter on the chosen one, is that entry's double-click. A change
// made by code (setCurrentRow, clear, a model reset, the list taking the focus) is neither. In a list
// of single selection the chosen entry is the current one while it is highlighted: the player can move
// the highlight but never take it off, and only the left button chooses. Screens connect to
// entryClicked and entryDoubleClicked only.
class ClickList : public QListWidget {
    Q_OBJECT
public:
    explicit ClickList(QWidget* parent = nullptr);

    // The row that a click of the player would now report: in a list of single selection the current
    // row while it is highlighted, otherwise the current row; -1 for none.
    int chosenRow() const;

    // A typed text searches the entries as the player's act: the entry it finds is clicked.
    void keyboardSearch(const QString& search) override;

signals:
    // The player made `row` the chosen entry, or clicked it.
    void entryClicked(int row);
    // A double-click on `row`, or Enter while `row` is the chosen entry.
    void entryDoubleClicked(int row);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                         const QEvent* event = nullptr) const override;

private:
    // Runs one act of the player (a key or a typed search) and reports the entry it chose, if any.
    template <typename Act>
    void byPlayer(Act act);
    // A press, release or double-click of a button other than the left one; `stock` is the toolkit's
    // handling of it.
    template <typename Handler>
    void otherButton(QMouseEvent* event, Handler stock);
    bool singleSelection() const;

    // True while a key of the player is being handled: a search inside it is part of the same act.
    bool inPlayerAct_ = false;
    // A press of the left button on the list began a gesture that its release ends.
    bool gesture_ = false;
    // Whether that press hit an entry, and which one.
    bool pressOnEntry_ = false;
    int pressRow_ = -1;
    // The chosen row when the gesture began.
    int rowBeforeGesture_ = -1;
};

} // namespace ui
