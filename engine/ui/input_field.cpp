/*
 * Keeps the text of a field, the one keyboard focus and the handlers that run on edits. Typing,
 * erasing and setText all end in changed(), which refreshes the shown text and then runs scene
 * bindings before run-time listeners. The focus slot is shared by all fields, and update() checks
 * each frame whether the focused one must give it up. Scripts may write the text directly, so
 * update() also refreshes the display.
 */
#include "engine/ui/input_field.h"

#include <cmath>

#include "engine/content/issues.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/input/pointer.h"
#include "engine/ui/bindings.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/utf8.h"

namespace vx {

VX_REGISTER_COMPONENT(InputField);

namespace {
// One focused field for the whole program: there is one keyboard.
CompRef<InputField>& focusSlot() {
  static CompRef<InputField> slot;
  return slot;
}

bool within(const GameObject& o, const GameObject& root) {
  for (const GameObject* g = &o; g; g = g->parent())
    if (g == &root) return true;
  return false;
}

std::string clipped(const std::string& s, int limit) {
  return limit > 0 ? std::string(utf8::prefix(s, static_cast<size_t>(limit))) : s;
}
}  // namespace

void InputField::check(ComponentCheck& c) const {
  if (!textComponent) c.error("textComponent", "needs the Text that shows what is typed");
  if (characterLimit < 0) c.error("characterLimit", "must be 0 (none) or more");
}

// The slot may still hold a field that has just stopped being interactable; callers get null for
// it until update() clears the slot.
InputField* InputField::focusedField() {
  InputField* f = focusSlot().get();
  return f && f->isActiveAndEnabled() && f->isInteractable() ? f : nullptr;
}

bool InputField::isInteractable() const {
  return interactable && (!object() || CanvasGroup::allowsInteraction(*object()));
}

bool InputField::caretVisible() const {
  // At caretTime 1.3 the remainder is 0.3 and the caret shows; at 1.7 it is 0.7 and the caret is
  // hidden.
  return focused() && std::fmod(run_->caretTime, 1.0f) < 0.5f;
}

void InputField::setText(const std::string& value) {
  std::string v = clipped(value, characterLimit);
  // Compared after clipping: with a limit of 3 and the text abc, setting abcd changes nothing and
  // runs no handler.
  if (v == text) return;
  text = std::move(v);
  changed();
}

void InputField::setTextWithoutNotify(const std::string& value) {
  text = clipped(value, characterLimit);
  showText();
}

void InputField::insertText(const std::string& typed) {
  std::string add = utf8::cleanTyped(typed);
  if (characterLimit > 0) {
    size_t have = utf8::length(text);
    const size_t limit = static_cast<size_t>(characterLimit);
    // Text written directly by a script can be over the limit, and the unsigned subtraction would
    // then wrap. With a limit of 5 and 3 characters held, two more fit.
    size_t room = have < limit ? limit - have : 0;
    add = std::string(utf8::prefix(add, room));
  }
  if (add.empty()) return;
  text += add;
  changed();
}

void InputField::backspace() {
  if (text.empty()) return;
  text.erase(utf8::lastStart(text));
  changed();
}

void InputField::changed() {
  run_->caretTime = 0;
  showText();
  // A handler may destroy this field or change its listeners. The shared reference keeps the
  // component alive to the end, and the loop walks a copy of the list taken before the first
  // handler runs.
  std::shared_ptr<Component> keep = sharedComponent(*this);
  auto handlers = run_->valueChanged;
  runBindings(onValueChanged, gameObject().path() + " onValueChanged");
  for (auto& h : handlers) h(text);
}

void InputField::showText() {
  // Written only on a difference, since this runs every frame.
  if (Text* t = textComponent.get(); t && t->text != text) t->text = text;
  if (Text* p = placeholder.get(); p && p->enabled() != text.empty()) p->setEnabled(text.empty());
}

void InputField::focus() {
  InputField* current = focusSlot().get();
  if (current == this) return;
  // The old field's end-edit handlers run before this field takes the slot.
  if (current) current->endEdit();
  focusSlot().setBase(this);
  run_->caretTime = 0;
}

void InputField::endEdit() {
  if (focusSlot().get() != this) return;
  // Cleared before the handlers run, so one that calls endEdit() again returns at once.
  focusSlot().setBase(nullptr);
  std::shared_ptr<Component> keep = sharedComponent(*this);
  auto handlers = run_->endEdit;
  runBindings(onEndEdit, gameObject().path() + " onEndEdit");
  for (auto& h : handlers) h(text);
}

void InputField::releaseFocus() {
  if (focusSlot().get() == this) focusSlot().setBase(nullptr);
}

void InputField::addValueChangedListener(std::function<void(const std::string&)> fn) {
  if (fn) run_->valueChanged.push_back(std::move(fn));
}

void InputField::addEndEditListener(std::function<void(const std::string&)> fn) {
  if (fn) run_->endEdit.push_back(std::move(fn));
}

void InputField::removeAllListeners() {
  run_->valueChanged.clear();
  run_->endEdit.clear();
}

void InputField::onEnable() {
  showText();
}

void InputField::onDisable() {
  releaseFocus();
}

void InputField::update() {
  showText();
  if (focusSlot().get() != this) return;
  if (!isInteractable()) {
    releaseFocus();
    return;
  }
  run_->caretTime += engine().time().unscaledDeltaTime;
  if (engine().input().pointerWentDown()) {
    GameObject* pressed = engine().pointer().pressedObject();
    // A press on nothing ends the edit too, while one on the field's own child objects keeps it.
    if (!pressed || !within(*pressed, gameObject())) endEdit();
  }
}

void InputField::onPointerDown() {
  if (isInteractable()) focus();
}

namespace {
// A player's keyboard reaches a field that is live, enabled and interactable; the refusal says
// which it was not.
bool takesKeys(InputField& field, const char* command) {
  std::string name = field.object() ? field.object()->path() : std::string("a field");
  if (!field.isActiveAndEnabled()) {
    Log::info(std::string(command) + " " + name + ": not live");
    return false;
  }
  if (!field.isInteractable()) {
    Log::info(std::string(command) + " " + name + ": not interactable");
    return false;
  }
  // Ends the edit of another focused field first, handlers included.
  field.focus();
  return true;
}
}  // namespace

bool typeAsPlayer(InputField& field, const std::string& utf8) {
  if (!takesKeys(field, "type")) return false;
  field.insertText(utf8);
  // True means the keys reached the field, even if the limit left no room for them.
  return true;
}

bool clearAsPlayer(InputField& field) {
  if (!takesKeys(field, "clear")) return false;
  // As many presses as the field held characters: a handler that writes the text or ends the
  // edit stops the erasing as it would stop a player's thumb.
  for (size_t n = utf8::length(field.text); n > 0 && !field.text.empty() && field.focused(); --n)
    field.backspace();
  return true;
}

}  // namespace vx
