#pragma once

#include <QString>
#include <optional>

// Asks for the cloud account's password when the keychain has none; the
// answer goes to the keychain (or stays in memory for the run).
namespace CloudPasswordPrompt {
// Installs the prompt as CloudSecretStore's password hook.
void install();
std::optional<QString> ask(const QString &account);
} // namespace CloudPasswordPrompt
