// Starting and leaving the program.
#pragma once

namespace board {

// Makes the application, opens the backdrop and runs until the game ends.
int avvia(int argc, char* argv[]);

// The game's way out, as the "yes" to the board's exit question: the board
// and the backdrop unload and the program ends (throws ui::ProgramEnding).
// SIGTERM, SIGINT and SIGHUP end the game this way too.
void esciDalGioco();

} // namespace board
