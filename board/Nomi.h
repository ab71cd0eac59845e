// Players' names as the board shows them: a long name is cut to its first
// twelve characters followed by "...". Characters are what the player sees
// (grapheme clusters), so an accent or an emoji is never split.
#pragma once

#include <QString>

namespace nomi {

inline constexpr int LunghezzaMassima = 12;

// The number of characters a reader sees in the text.
int contaCaratteri(const QString& testo);
// The name as stored for the game: unchanged up to twelve characters,
// otherwise its first twelve and "...". Blanks are kept as typed.
QString tagliaNome(const QString& nome);

} // namespace nomi
