#pragma once

#include <QEvent>
#include <QObject>
#include <QWidget>

#include <functional>
#include <utility>

// Lets a test look at the screens at the moment a widget is shown, in the middle of the work (an end
// of turn, a battle) that shows it.
// Runs an action whenever a widget is shown.
class BeimZeigen : public QObject {
public:
    BeimZeigen(QWidget& widget, std::function<void()> aktion) : aktion_(std::move(aktion))
    {
        widget.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override
    {
        if (ereignis->type() == QEvent::Show) {
            aktion_();
        }
        return QObject::eventFilter(objekt, ereignis);
    }

private:
    std::function<void()> aktion_;
};
