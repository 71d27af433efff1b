/*
 * FindMessageMapEntry walks a map and then its base maps, and OnCmdMsg runs the first entry that
 * takes a WM_COMMAND, so a derived map's entry hides a base entry for the same command.
 */
#include "framework/CCmdTarget.h"

namespace {

bool Takes(const MessageMapEntry& entry, UINT message, UINT code, UINT id) {
  // An entry for a registered message matches only once that message has a nonzero number, and
  // then only that number.
  if (entry.registeredMessage != nullptr)
    return *entry.registeredMessage != 0 && *entry.registeredMessage == message;
  if (message < entry.message || message > entry.lastMessage) return false;
  if (message != WM_COMMAND) return true;
  // For WM_COMMAND the notification code must match exactly and the id lie in firstId..lastId
  // inclusive.
  return entry.code == code && id >= entry.firstId && id <= entry.lastId;
}

}  // namespace

const MessageMapEntry* FindMessageMapEntry(const MessageMap* map, UINT message, UINT code,
                                           UINT id) {
  for (; map != nullptr; map = map->base ? map->base() : nullptr) {
    // A map's entries end at the first entry with a null handler.
    for (const MessageMapEntry* entry = map->entries; entry->handler != nullptr; ++entry)
      if (Takes(*entry, message, code, id)) return entry;
  }
  return nullptr;
}

const MessageMap* CCmdTarget::GetThisMessageMap() {
  static const MessageMapEntry entries[] = {{0, 0, nullptr, 0, 0, 0, nullptr}};
  static const MessageMap map = {nullptr, entries};
  return &map;
}

bool CCmdTarget::OnCmdMsg(WPARAM wParam, LPARAM lParam, LRESULT* result) {
  // Menus (code 0) and accelerators (code 1) come without a control: both are commands.
  UINT code = lParam == 0 ? 0 : HIWORD(wParam);
  // An accelerator's MAKEWPARAM(id, 1) with lParam 0 is looked up as code 0 like a menu item; a
  // control's notification keeps its own code.
  const MessageMapEntry* entry =
      FindMessageMapEntry(GetMessageMap(), WM_COMMAND, code, LOWORD(wParam));
  if (entry == nullptr) return false;
  // true means handled even when the handler returns 0.
  LRESULT r = entry->handler(this, WM_COMMAND, wParam, lParam);
  if (result != nullptr) *result = r;
  return true;
}
