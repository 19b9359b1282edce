// SPDX-License-Identifier: MIT
// The pages in their folder: each written whole beside its name and then put in its place, so that a kneeboard
// reading the folder never sees half a page; our pages that no longer apply removed, and nothing else touched.
#pragma once

#include <QImage>
#include <functional>
#include <string>
#include <vector>

namespace iruvr::kneeboard {

// Creates or replaces a file whole (WriteWholeFile): a seam for the tests' failing disks.
using WholeWriter = std::function<bool(const std::wstring& target, const std::string& bytes, unsigned long& error)>;

// The opaque picture as PNG bytes, quickly rather than smallest; empty when it cannot be encoded.
std::string EncodePng(const QImage& image);

// The folder ready for pages, created when missing; else the problem for the player (UTF-8).
std::string PrepareFolder(const std::wstring& folder);
// Why `path` could not be written (UTF-8): a full disk, or the folder refusing it.
std::string WriteProblem(const std::wstring& folder, unsigned long error);

struct StemWrite {
  std::vector<std::wstring> written;  // names replaced, in page order
  std::string problem;                // empty when every page of the set went in
};
// The set `stem` as `pngs` (the first page as "<stem>.png", then "-2", "-3"), each whole then replaced. It stops
// at the first page that fails: that page and the ones after it keep what they held.
StemWrite WriteStem(const std::wstring& folder, const std::wstring& stem, const std::vector<std::string>& pngs,
                    const WholeWriter& write);

// Our pages in the folder now, in kneeboard order.
std::vector<std::wstring> ListPages(const std::wstring& folder);
// Removes those of `present` (our pages) that `keep` does not name; returns the names removed.
std::vector<std::wstring> RemovePages(const std::wstring& folder, const std::vector<std::wstring>& present,
                                      const std::vector<std::wstring>& keep);

}  // namespace iruvr::kneeboard
