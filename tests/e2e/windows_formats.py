# SPDX-License-Identifier: MIT
"""Windows file formats the host-side tests read: PE resources (icons, version details)."""
import pefile

RT_ICON, RT_GROUP_ICON = pefile.RESOURCE_TYPE["RT_ICON"], pefile.RESOURCE_TYPE["RT_GROUP_ICON"]


def resource_types(pe):
    resources = getattr(pe, "DIRECTORY_ENTRY_RESOURCE", None)
    return {t.id: t.directory.entries for t in (resources.entries if resources else [])}


def resource_data(pe, entry):
    leaf = entry.directory.entries[0].data.struct  # the one language
    return pe.get_data(leaf.OffsetToData, leaf.Size)


def version_strings(pe):
    strings = {}
    for info in getattr(pe, "FileInfo", [[]])[0]:
        for table in getattr(info, "StringTable", []):
            strings.update({k.decode(): v.decode() for k, v in table.entries.items()})
    return strings
