// SPDX-License-Identifier: MIT
#include "kneeboard/page_names.h"

#include <algorithm>
#include <tuple>

namespace iruvr::kneeboard {

std::wstring PageFileName(const std::wstring& stem, int page) {
  return page <= 1 ? stem + L".png" : stem + L"-" + std::to_wstring(page) + L".png";
}

std::optional<PageName> ParsePageName(const std::wstring& name) {
  // `[1-5]-(current|general|ship|srv|on-foot)(-[0-9]+)?\.png`, matched by hand: a QRegularExpression built on the
  // pages' thread crashed in PCRE2's JIT in the Windows build.
  const std::wstring suffix = L".png";
  if (name.size() < 2 + suffix.size() || name[0] < L'1' || name[0] > L'5' || name[1] != L'-' ||
      name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0)
    return std::nullopt;
  const std::wstring middle = name.substr(2, name.size() - 2 - suffix.size());
  for (const wchar_t* word : {L"current", L"general", L"ship", L"srv", L"on-foot"}) {
    const std::wstring w = word;
    if (middle.compare(0, w.size(), w) != 0) continue;
    const std::wstring rest = middle.substr(w.size());
    PageName out{name[0] - L'0', w, 1};
    if (rest.empty()) return out;
    if (rest.size() < 2 || rest[0] != L'-' ||
        !std::all_of(rest.begin() + 1, rest.end(), [](wchar_t c) { return c >= L'0' && c <= L'9'; }))
      continue;
    out.page = rest.size() <= 10 ? std::stoll(rest.substr(1)) : -1;  // more digits than a page has: still ours
    return out;
  }
  return std::nullopt;
}

std::wstring StemOf(const PageName& page) {
  return std::to_wstring(page.order) + L"-" + page.word;
}

std::vector<std::wstring> SortedPages(std::vector<std::wstring> names) {
  struct Named {
    PageName page;
    std::wstring name;
  };
  std::vector<Named> ours;
  for (std::wstring& n : names)
    if (auto p = ParsePageName(n)) ours.push_back({std::move(*p), std::move(n)});
  std::sort(ours.begin(), ours.end(), [](const Named& a, const Named& b) {
    return std::tie(a.page.order, a.page.word, a.page.page, a.name) <
           std::tie(b.page.order, b.page.word, b.page.page, b.name);
  });
  std::vector<std::wstring> out;
  for (Named& n : ours) out.push_back(std::move(n.name));
  return out;
}

}  // namespace iruvr::kneeboard
