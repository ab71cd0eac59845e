// The program's own resources, by id: strings, bitmaps, cursors, the icon and
// the raw bytes of the "CUSTOM" photos; and the pictures of window designs.
#pragma once

#include <QByteArray>
#include <QCursor>
#include <QImage>
#include <QString>

#include <optional>

namespace ui {

// The string of the table with this id; empty when there is none.
QString loadResString(int id);
// Whether the string table holds this id.
bool hasResString(int id);
// A catalogue bitmap; a null image when there is none.
QImage loadResBitmap(int id);
// A cursor with its hot spot (101 pointing hand, 102 closed hand).
QCursor loadResCursor(int id);
// Raw bytes of a resource of a named type ("CUSTOM"); nullopt when missing.
std::optional<QByteArray> loadResData(int id, const QString& type);
// Tests: loadResData answers these bytes for the resource (nullopt: as if it
// were missing) until restoreResData(); ui::resetForTests() restores too.
void replaceResData(int id, const QString& type, std::optional<QByteArray> bytes);
void restoreResData();
// A picture stored with a window design, e.g. designPicture("Dadi/DadoBianco0").
QImage designPicture(const QString& name);

// Registers the bundled fonts once; the stand-ins answer to the names the
// designs use ("Times New Roman", "Courier New", "Verdana", "MS Sans Serif").
void loadBundledFonts();
// A bundled font by design name and point size.
QFont designFont(const QString& family, double pointSize, bool bold = false, bool italic = false);

} // namespace ui
