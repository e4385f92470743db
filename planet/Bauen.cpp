#include "planet/Bauen.h"

#include <QFrame>
#include <QLabel>
#include <QVBoxLayout>

namespace {

QFrame* panel(QWidget* parent, const QString& titel)
{
    auto* frame = new QFrame(parent);
    frame->setFrameShape(QFrame::StyledPanel);
    auto* layout = new QVBoxLayout(frame);
    layout->addWidget(new QLabel(titel, frame));
    return frame;
}

} // namespace

Bauen::Bauen(ui::Host& host) : ui::Screen(host)
{
    setObjectName(QStringLiteral("Bauen"));
    setWindowTitle(QStringLiteral("Selvaran 2400"));
    auto* layout = new QVBoxLayout(this);
    Picture1 = panel(this, QStringLiteral("Gebäude"));
    Picture2 = panel(this, QStringLiteral("Produktion"));
    layout->addWidget(Picture1);
    layout->addWidget(Picture2);
    Picture2->hide();
}
