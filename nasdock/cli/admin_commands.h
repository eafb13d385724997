#pragma once

#include "admin/http_fetcher.h"
#include "records/secret_text.h"

#include <QString>
#include <QStringList>

#include <optional>

class QTextStream;

namespace nasdock {

class ApplianceSearch;
class HttpClient;
class NetworkDrives;
class Shortcuts;

// Where the CLI reads answers and secrets: the terminal (secrets without echo) when standard
// input is one, else lines of standard input in the order they are asked for.
class CliInput {
public:
    virtual ~CliInput() = default;
    // Nothing at the end of the input.
    virtual std::optional<QString> ReadLine(const QString &prompt) = 0;
    virtual std::optional<SecretText> ReadSecret(const QString &prompt) = 0;
    // Whether a person answers (questions are asked only then).
    virtual bool interactive() const = 0;
};

// Standard input as CliInput; prompts go to standard error.
class TerminalInput final : public CliInput {
public:
    std::optional<QString> ReadLine(const QString &prompt) override;
    std::optional<SecretText> ReadSecret(const QString &prompt) override;
    bool interactive() const override;
};

struct AdminCliContext {
    ApplianceSearch &search;
    HttpClient &httpClient;
    NetworkDrives &networkDrives;
    Shortcuts *shortcuts; // null: no desktop links
    CliInput &input;
    QString languageName; // the system's language as the appliance names it
    FetchTimeouts timeouts;
};

// "add-share", "delete-share", "unique-name", "push-language"; arguments[0] is the command.
// Exit status 0 when the operation succeeded, 1 when it failed or was cancelled, 2 on a usage
// error.
int RunAdminCommand(const QStringList &arguments, AdminCliContext &context, QTextStream &out, QTextStream &err);

bool IsAdminCommand(const QString &command);

} // namespace nasdock
