#pragma once

class QAccessibleInterface;
class QObject;
class QString;

namespace player {

// Screen readers meet the letter boxes as one editable text field, named with its diagram,
// holding what has been typed ("_" for an empty box). Installed once per application.
QAccessibleInterface* AnswerAccessibleFactory(const QString& class_name, QObject* object);

}  // namespace player
