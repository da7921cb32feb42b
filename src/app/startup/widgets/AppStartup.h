#pragma once

class QApplication;

// What the program sets up before its delegate launches: the look, the
// windows other parts open by their names, and the launch services (USB
// watcher, cloud steps, desktop notices). The process guards (one instance,
// crash handler) stay with main().
namespace AppStartup {
void prepare(QApplication &app);
}
