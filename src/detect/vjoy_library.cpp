// SPDX-License-Identifier: MIT
#include "detect/vjoy_library.h"

#include <string>

#include "platform/os.h"
#include "platform/paths.h"

namespace iruvr::detail {
namespace {

VJoyLibrary g_vjoy;

template <typename Fn>
Fn Symbol(void* module, const char* name) {
  return reinterpret_cast<Fn>(os::FindSymbol(module, name));
}

}  // namespace

// A failed load stays failed for the run: installing vJoy needs a restart of the program anyway.
const VJoyLibrary& LoadVJoyLibrary() {
  if (g_vjoy.tried) return g_vjoy;
  g_vjoy.tried = true;
  const std::wstring name = L"vJoyInterface.dll";
  void* module = os::LoadLibraryAt(ExePath(name));
  if (!module) module = os::LoadLibraryByName(name);
  if (!module) return g_vjoy;
  g_vjoy.module = module;
  g_vjoy.vJoyEnabled = Symbol<vjoy::EnabledFn>(module, vjoy::kEnabledName);
  g_vjoy.GetvJoyVersion = Symbol<vjoy::VersionFn>(module, vjoy::kVersionName);
  g_vjoy.GetVJDStatus = Symbol<vjoy::StatusFn>(module, vjoy::kStatusName);
  g_vjoy.GetVJDButtonNumber = Symbol<vjoy::ButtonsFn>(module, vjoy::kButtonsName);
  g_vjoy.GetVJDDiscPovNumber = Symbol<vjoy::PovsFn>(module, vjoy::kDiscPovsName);
  g_vjoy.GetVJDContPovNumber = Symbol<vjoy::PovsFn>(module, vjoy::kContPovsName);
  g_vjoy.GetVJDAxisExist = Symbol<vjoy::AxisFn>(module, vjoy::kAxisName);
  g_vjoy.DriverMatch = Symbol<vjoy::MatchFn>(module, vjoy::kMatchName);
  return g_vjoy;
}

}  // namespace iruvr::detail
