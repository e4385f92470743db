#include "ui/HiddenWindowGuard.h"

#include <QByteArray>
#include <QWidget>

#include <gtest/gtest.h>
#include <xcb/xcb.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

// What the window system reports, as the toolkit hands it to the guard.
struct Meldung {
    QByteArray art;
    std::uint8_t typ;
};

// The guard with a record of the windows it withdraws.
class HiddenWindowGuardTest : public ::testing::Test {
protected:
    bool melden(const Meldung& meldung, WId fenster)
    {
        xcb_map_notify_event_t ereignis{};
        ereignis.response_type = meldung.typ;
        ereignis.event = static_cast<xcb_window_t>(fenster);
        ereignis.window = static_cast<xcb_window_t>(fenster);
        qintptr ergebnis = 0;
        return guard.nativeEventFilter(meldung.art, &ereignis, &ergebnis);
    }

    std::vector<WId> zurueckgezogen;
    ui::HiddenWindowGuard guard{[this](WId id) { zurueckgezogen.push_back(id); }};
};

const Meldung kGemappt{"xcb_generic_event_t", XCB_MAP_NOTIFY};

// The game showed a window and hid it at once; the window manager maps it afterwards: it goes again,
// and the toolkit still sees the notice.
TEST_F(HiddenWindowGuardTest, AWindowMappedAfterTheGameHidItIsWithdrawnAgain)
{
    QWidget fenster;
    fenster.show();
    fenster.hide();
    EXPECT_FALSE(melden(kGemappt, fenster.winId()));
    EXPECT_EQ(zurueckgezogen, std::vector<WId>{fenster.winId()});
}

// What the guard leaves alone: windows the game shows (a minimised one too), windows that are not the
// game's, and every other notice.
TEST_F(HiddenWindowGuardTest, ShownWindowsOtherWindowsAndOtherNoticesAreLeftAlone)
{
    QWidget gezeigt;
    gezeigt.show();
    QWidget minimiert;
    minimiert.showMinimized();
    QWidget versteckt;
    versteckt.show();
    versteckt.hide();
    struct Fall {
        const char* name;
        Meldung meldung;
        WId fenster;
    };
    const std::vector<Fall> faelle = {
        {"a window the game shows", kGemappt, gezeigt.winId()},
        {"a minimised window", kGemappt, minimiert.winId()},
        {"a window of another program", kGemappt, versteckt.winId() + 100000},
        {"the window's unmap notice", {"xcb_generic_event_t", XCB_UNMAP_NOTIFY}, versteckt.winId()},
        {"the window's expose notice", {"xcb_generic_event_t", XCB_EXPOSE}, versteckt.winId()},
        {"a notice of another window system", {"windows_generic_MSG", XCB_MAP_NOTIFY}, versteckt.winId()},
    };
    for (const Fall& fall : faelle) {
        EXPECT_FALSE(melden(fall.meldung, fall.fenster)) << fall.name;
        EXPECT_TRUE(zurueckgezogen.empty()) << fall.name;
        zurueckgezogen.clear();
    }
}

} // namespace
