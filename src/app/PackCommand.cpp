/*
 * Checks a content folder and then writes both the app and the patch from a single staged game, so
 * the two hold the same content. Faults from the check throw before anything is staged, and the
 * exception's text becomes the Failure.
 */
#include "app/PackCommand.h"

#include <iostream>

#include "app/GameSource.h"
#include "app/pack/AppWriter.h"
#include "app/pack/ContentCheck.h"
#include "app/pack/PatchWriter.h"
#include "host/boot/Classes.h"

namespace gamehost {

Result<int> PackCommand::Execute() const {
    try {
        RegisterClasses();
        const ContentFolder folder = GameSource::OpenContent(content);
        CheckContent(folder).OrThrow();

        const StagedGame game(folder, out);
        WriteApp(game, fs::path(out) / "app");
        WritePatch(game, fs::path(out) / "patch");
        std::cout << "Packed version " << game.Version() << " into " << out << '\n';
        return 0;
    } catch (const std::exception& error) {
        return Failure{error.what()};
    }
}

}  // namespace gamehost
