// libFuzzer target of the saved-game reader: any bytes must give either a refusal or a game, never a
// crash or a hang, and a game that was read must write a file that reads back to the same file.
#include "core/Random.h"
#include "core/Spielstand.h"
#include "core/Spielstanddatei.h"

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Every read starts from the state a load starts from, built once: the verdict then depends on the
    // bytes alone. The states are large, so they are kept from one input to the next.
    static auto* basis = [] {
        auto* s = new Spielstand();
        Random zufall;
        zufall.seed(1);
        spielstanddatei::grundlage(*s, zufall);
        return s;
    }();
    static auto* stand = new Spielstand();
    static auto* wieder = new Spielstand();

    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    *stand = *basis;
    if (spielstanddatei::lesen(bytes, *stand)) {
        return 0;
    }
    const std::string geschrieben = spielstanddatei::schreiben(*stand);
    *wieder = *basis;
    if (spielstanddatei::lesen(geschrieben, *wieder) || spielstanddatei::schreiben(*wieder) != geschrieben) {
        std::abort();
    }
    return 0;
}
