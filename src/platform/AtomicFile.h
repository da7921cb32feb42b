#pragma once

#include <QByteArray>
#include <QString>

// Whole-file writes that either complete or leave the previous file untouched.
namespace AtomicFile {

// Creates missing parent folders; returns false (with a message) on any failure.
bool write(const QString &path, const QByteArray &data, QString *error = nullptr);

} // namespace AtomicFile
