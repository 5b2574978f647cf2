/*
 * Runs one script through the driver and turns its result, or a thrown std::exception, into the
 * exit status.
 */
#include "tools/playtest/Driver.h"

using namespace Playtest;

int main(int count, char** arguments) try {
    const Words commandLine(arguments + 1, arguments + count);
    Options given;
    given.Read(commandLine);
    Script script(given.script);

    // `given` only locates the script; these options start afresh, taking the script's own before
    // the command line's.
    Options options;
    options.Read(script.OwnOptions(), given.script.parent_path());
    options.Read(commandLine);
    return Driver(std::move(options), std::move(script), commandLine).Run() ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& failure) {
    fmt::print(stderr, "playtest: {}\n", failure.what());
    return EXIT_FAILURE;
}
