#include "start/Start.h"

#include "ui/Host.h"
#include "ui/Pictures.h"
#include "ui/Platform.h"

#include <QLabel>
#include <QVBoxLayout>

Start::Start(ui::Host& host) : ui::Screen(host)
{
    setObjectName(QStringLiteral("Start"));
    setWindowTitle(QStringLiteral("Selvaran 2400"));
    auto* layout = new QVBoxLayout(this);
    auto* title = new QLabel(this);
    title->setPixmap(host.pictures().get(QStringLiteral("titel")));
    layout->addWidget(title);
}

bool Start::frameCloseRequested()
{
    host_.platform().quit();
    return true;
}
