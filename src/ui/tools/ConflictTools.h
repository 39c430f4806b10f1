// The main window's entries for the clash rules and the setup preview: "Conflict Rules..."
// and "Preview Setup..." in the Utilities menu, and a "Preview Setup..." button placed
// beside the Launch button.
#pragma once

#include "engine/Session.h"

#include <functional>

class QMenu;
class QPushButton;
class QWidget;

namespace korvan::ui {

// `launch` is the Launch button (the new one goes just below it); `busy` says when a reset
// or an apply runs and nothing may open.
void addConflictTools(QWidget* window, engine::Session& session, QMenu* utilities,
                      QPushButton* launch, const std::function<bool()>& busy);

} // namespace korvan::ui
