#pragma once

#include <QString>

#include <functional>

// Where the model layer sends what the user must be told (a failed XML read, a repaired stored
// list). The interface layer installs a handler that shows a message box; without one the text
// goes to the debug log.
namespace ModelMessages {

using Handler = std::function<void(const QString& text, bool isError)>;

// Installs the handler and returns the previous one.
Handler setHandler(Handler handler);

void error(const QString& text);
void warn(const QString& text);

}  // namespace ModelMessages
