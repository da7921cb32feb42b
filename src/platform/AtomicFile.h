#pragma once

#include <QByteArray>
#include <QString>
#include <functional>

// Whole-file writes that either complete or leave the previous file untouched.
namespace AtomicFile {

// Creates missing parent folders; returns false (with a message) on any failure.
bool write(const QString &path, const QByteArray &data, QString *error = nullptr);

// The points a write passes, in order: the temporary file open, the data
// handed to it (part may still be buffered), flushed whole to the temporary
// file, and renamed over the target.
enum class Step { Opened, Written, Flushed, Committed };
// Called at each point with the target path, on the writing thread; only
// tests set one, to stop a write at a known point.
using StepObserver = std::function<void(Step, const QString &path)>;
void setStepObserver(StepObserver observer);

} // namespace AtomicFile
