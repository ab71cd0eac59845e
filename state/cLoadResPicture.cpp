// Picture resources loaded through a temporary file.
#include "state/cLoadResPicture.h"

#include "ui/Resources.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>

// what() carries all three parts as "source (number): description", while the members keep them
// apart for callers that test the number.
PictureLoadError::PictureLoadError(int number, const QString& description, const QString& source)
    : std::runtime_error(QStringLiteral("%1 (%2): %3").arg(source).arg(number).arg(description)
                             .toStdString())
    , number(number)
    , description(description)
    , source(source)
{
}

QString cLoadResPicture::errorSource()
{
    // A fixed name is used when no application object exists yet or its file name is empty, so an
    // error raised early still has a source.
    QString program = QStringLiteral("quabel");
    if (QCoreApplication::instance()) {
        const QString name = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
        if (!name.isEmpty())
            program = name;
    }
    return program + QStringLiteral(".cLoadResPicture");
}

QImage cLoadResPicture::LoadResPicture(int id, const QString& type) const
{
    // Absent data for the id and type throw ErrResourceNotFound, naming both in the message.
    // Otherwise the bytes go through the same temporary-file path as raw data.
    const auto bytes = ui::loadResData(id, type);
    if (!bytes)
        throw PictureLoadError(ErrResourceNotFound,
                               QStringLiteral("Resource with identifier '%1' of type '%2' not found")
                                   .arg(id)
                                   .arg(type),
                               errorSource());
    return LoadResPictureFromBytes(*bytes);
}

QImage cLoadResPicture::LoadResPictureFromBytes(const QByteArray& bytes) const
{
    // Exclusive creation under an unpredictable name; the file object
    // deletes the file when it goes, on every path out of here.
    // Qt answers an empty path when the temporary folder does not exist.
    const QString cartella = QDir::tempPath();
    if (cartella.isEmpty() || !QFileInfo(cartella).isDir())
        throw PictureLoadError(ErrTempFileBase | ErrPathNotFound,
                               QStringLiteral("The temporary folder cannot be found"), errorSource());
    QTemporaryFile file(cartella + QStringLiteral("/LRPXXXXXX"));
    file.setAutoRemove(true);
    // The error code ORs ErrTempFileBase with the file's error kind, so callers can tell which
    // creation step failed.
    if (!file.open())
        throw PictureLoadError(ErrTempFileBase | static_cast<int>(file.error()),
                               file.errorString(), errorSource());
    // A short write or a failed flush means the picture on disk would be incomplete, so it stops
    // here before any decode is tried.
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        const QString why = file.errorString();
        throw PictureLoadError(ErrFileAccess, QStringLiteral("Path/File access error: ") + why,
                               errorSource());
    }
    // The file is closed so the written bytes are complete before load() reopens it by name. The
    // file is still removed when the object goes out of scope.
    file.close();

    QImage picture;
    // load() picks the format from the file's content, and any undecodable data ends as
    // ErrInvalidPicture.
    if (!picture.load(file.fileName()))
        throw PictureLoadError(ErrInvalidPicture, QStringLiteral("Invalid picture"), errorSource());
    return picture;
}
