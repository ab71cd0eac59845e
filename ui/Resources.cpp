// Resource access by id, from the resources compiled into the program.
#include "ui/Resources.h"

#include <QFile>
#include <QFontDatabase>
#include <QHash>
#include <QPixmap>
#include <QStringList>

namespace ui {

namespace {

const QHash<int, QString>& stringTable()
{
    static const QHash<int, QString> table = [] {
        QHash<int, QString> t;
        QFile f(QStringLiteral(":/strings.tsv"));
        if (!f.open(QIODevice::ReadOnly))
            return t;
        const QString all = QString::fromUtf8(f.readAll());
        for (const QString& line : all.split(QLatin1Char('\n'))) {
            const qsizetype tab = line.indexOf(QLatin1Char('\t'));
            if (tab <= 0 || line.startsWith(QLatin1Char('#')))
                continue;
            bool ok = false;
            const int id = line.left(tab).toInt(&ok);
            if (ok)
                t.insert(id, line.mid(tab + 1));
        }
        return t;
    }();
    return table;
}

// Resources a test has replaced, by type (upper case) and id.
QHash<QString, QHash<int, std::optional<QByteArray>>>& replacedData()
{
    static QHash<QString, QHash<int, std::optional<QByteArray>>> replaced;
    return replaced;
}

} // namespace

QString loadResString(int id)
{
    return stringTable().value(id);
}

bool hasResString(int id)
{
    return stringTable().contains(id);
}

QImage loadResBitmap(int id)
{
    return QImage(QStringLiteral(":/bitmaps/%1.png").arg(id));
}

QCursor loadResCursor(int id)
{
    static QHash<int, QCursor> cache;
    auto it = cache.find(id);
    if (it != cache.end())
        return *it;
    const QPixmap pix(QStringLiteral(":/cursors/%1.png").arg(id));
    QCursor c;
    if (pix.isNull())
        c = QCursor(id == 102 ? Qt::ClosedHandCursor : Qt::PointingHandCursor);
    else if (id == 102)
        c = QCursor(pix, 16, 14);
    else
        c = QCursor(pix, 12, 1);
    cache.insert(id, c);
    return c;
}

std::optional<QByteArray> loadResData(int id, const QString& type)
{
    const auto replaced = replacedData().constFind(type.toUpper());
    if (replaced != replacedData().constEnd() && replaced->contains(id))
        return replaced->value(id);
    if (type.compare(QLatin1String("CUSTOM"), Qt::CaseInsensitive) != 0)
        return std::nullopt;
    QFile f(QStringLiteral(":/custom/%1.jpg").arg(id));
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    return f.readAll();
}

void replaceResData(int id, const QString& type, std::optional<QByteArray> bytes)
{
    replacedData()[type.toUpper()].insert(id, std::move(bytes));
}

void restoreResData()
{
    replacedData().clear();
}

QImage designPicture(const QString& name)
{
    QImage img(QStringLiteral(":/design/%1.png").arg(name));
    if (img.isNull())
        img = QImage(QStringLiteral(":/design/%1.jpg").arg(name));
    return img;
}

void loadBundledFonts()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    const QStringList files = {
        QStringLiteral("DejaVuSans.ttf"), QStringLiteral("DejaVuSans-Bold.ttf"),
        QStringLiteral("LiberationSerif-Regular.ttf"), QStringLiteral("LiberationSerif-Bold.ttf"),
        QStringLiteral("LiberationSerif-Italic.ttf"), QStringLiteral("LiberationSerif-BoldItalic.ttf"),
        QStringLiteral("LiberationMono-Regular.ttf"), QStringLiteral("LiberationMono-Bold.ttf"),
    };
    for (const QString& f : files)
        QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/") + f);
}

QFont designFont(const QString& family, double pointSize, bool bold, bool italic)
{
    loadBundledFonts();
    QString actual = QStringLiteral("DejaVu Sans");
    if (family.compare(QLatin1String("Times New Roman"), Qt::CaseInsensitive) == 0)
        actual = QStringLiteral("Liberation Serif");
    else if (family.compare(QLatin1String("Courier New"), Qt::CaseInsensitive) == 0)
        actual = QStringLiteral("Liberation Mono");
    QFont f(actual);
    // Sizes in pixels, as on a 96-dpi screen, so text measures the same everywhere.
    f.setPixelSize(std::max(1, int(pointSize * 96.0 / 72.0 + 0.5)));
    f.setBold(bold);
    f.setItalic(italic);
    f.setStyleStrategy(QFont::PreferAntialias);
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

} // namespace ui
