// Turns a picture resource ("CUSTOM" JPEG photos) into a QImage through one
// temporary file, deleted whether the load succeeds or fails.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

#include <stdexcept>

// A load that failed: the error's number and description, and the source
// "<program name>.cLoadResPicture".
struct PictureLoadError : std::runtime_error {
    PictureLoadError(int number, const QString& description, const QString& source);
    int number;
    QString description;
    QString source;
};

class cLoadResPicture {
public:
    // Error numbers.
    static constexpr int ErrResourceNotFound = 326;
    static constexpr int ErrFileAccess = 75;
    static constexpr int ErrInvalidPicture = 481;
    // A temporary file that cannot be made: 10000 OR the file error code.
    static constexpr int ErrTempFileBase = 10000;
    static constexpr int ErrPathNotFound = 3;

    // The picture of resource id of the given type; throws PictureLoadError.
    QImage LoadResPicture(int id, const QString& type) const;
    // The picture held by these bytes, loaded the same way.
    QImage LoadResPictureFromBytes(const QByteArray& bytes) const;

    // "<program name>.cLoadResPicture".
    static QString errorSource();
};
