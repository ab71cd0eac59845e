// Starting the program.
#pragma once

namespace board {

// Makes the application, opens the backdrop and runs until the game ends.
int avvia(int argc, char* argv[]);

} // namespace board
