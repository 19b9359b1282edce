// SPDX-License-Identifier: MIT
// Any bytes as a player's .binds and as a StartPreset file: the readers never crash or hang, refuse what is
// over their size caps, read no binding a player could not read, and every name a StartPreset yields is one
// the player's folder can be searched for.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "keymap/binds_compare.h"
#include "keymap/binds_reader.h"
#include "presets/player_bindings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  const iruvr::keymap::BindsFile binds = iruvr::keymap::ParseBinds(bytes);
  if (size > static_cast<std::size_t>(iruvr::keymap::kMaxBindsBytes) && binds.error.isEmpty()) std::abort();
  // A refused file says why and holds nothing; a read one names a device and a key in every input.
  using Fault = iruvr::keymap::BindsFile::Fault;
  if (binds.error.isEmpty() != (binds.fault == Fault::none)) std::abort();
  if (!binds.error.isEmpty() && !binds.bindings.empty()) std::abort();
  if (binds.unreadable < 0) std::abort();
  for (const auto& b : binds.bindings) {
    if (b.command.isEmpty() || iruvr::keymap::BindingText(b).isEmpty()) std::abort();
    if (b.input.device.isEmpty() || b.input.key.isEmpty()) std::abort();
    for (const auto& m : b.modifiers)
      if (m.device.isEmpty() || m.key.isEmpty()) std::abort();
  }
  if (!iruvr::keymap::CompareBinds(binds, binds).empty()) std::abort();  // a file never differs from itself

  const std::string text(reinterpret_cast<const char*>(data), size);
  for (const bool four : {true, false}) {
    const iruvr::StartPresets start = iruvr::ParseStartPresets(text, four);
    for (const std::string& name : start.names)
      if (name.find_first_of("/\\\r\n") != std::string::npos) std::abort();
  }
  return 0;
}
