# SPDX-License-Identifier: MIT
"""Windows file formats the host-side tests read: PE resources (icons, version details), .ico files, the .reg
files `reg export` writes (UTF-16, unlike reg query's output, which loses every character outside the OEM code
page) and shell links (.lnk)."""
import re
import struct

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


def pe_icon_images(pe):
    """Every RT_ICON image of the program, sorted: what Explorer can draw from it."""
    return sorted(resource_data(pe, e) for e in resource_types(pe).get(RT_ICON, []))


def ico_images(path):
    with open(path, "rb") as f:
        data = f.read()
    count = struct.unpack_from("<H", data, 4)[0]
    images = []
    for i in range(count):
        size, offset = struct.unpack_from("<II", data, 6 + 16 * i + 8)
        images.append(data[offset:offset + size])
    return sorted(images)


def _reg_string(quoted):
    return re.sub(r"\\(.)", r"\1", quoted)


def read_reg_export(path):
    """{key path: {value name: str or int}} of REG_SZ and REG_DWORD values; other kinds stay as written."""
    with open(path, encoding="utf-16") as f:
        lines = f.read().splitlines()
    keys, values = {}, None
    for line in lines:
        if line.startswith("[") and line.endswith("]"):
            values = keys.setdefault(line[1:-1], {})
            continue
        match = re.match(r'^"((?:[^"\\]|\\.)*)"=(.*)$', line)
        if values is None or not match:
            continue
        raw = match.group(2)
        if raw.startswith('"') and raw.endswith('"'):
            value = _reg_string(raw[1:-1])
        elif raw.startswith("dword:"):
            value = int(raw[len("dword:"):], 16)
        else:
            value = raw
        values[_reg_string(match.group(1))] = value
    return keys


def read_shell_link(path):
    """The target's base path (LinkInfo, in the ANSI code page), the working folder and the raw item ID list."""
    with open(path, "rb") as f:
        data = f.read()
    if data[:4] != b"\x4c\x00\x00\x00":
        return None
    flags = struct.unpack_from("<I", data, 20)[0]
    link = {"base_path": "", "working_dir": "", "id_list": b""}
    pos = 0x4C
    if flags & 0x1:  # HasLinkTargetIDList
        size = struct.unpack_from("<H", data, pos)[0]
        link["id_list"] = data[pos + 2:pos + 2 + size]
        pos += 2 + size
    if flags & 0x2:  # HasLinkInfo
        size, _, info_flags, _, base = struct.unpack_from("<5I", data, pos)
        if info_flags & 0x1:  # VolumeIDAndLocalBasePath
            end = data.index(b"\0", pos + base)
            link["base_path"] = data[pos + base:end].decode("latin-1")
        pos += size
    unicode = flags & 0x80
    for bit, name in ((0x4, "name"), (0x8, "relative_path"), (0x10, "working_dir"), (0x20, "arguments"),
                      (0x40, "icon")):
        if flags & bit:
            count = struct.unpack_from("<H", data, pos)[0]
            width = 2 if unicode else 1
            raw = data[pos + 2:pos + 2 + width * count]
            link[name] = raw.decode("utf-16-le" if unicode else "latin-1").rstrip("\0")
            pos += 2 + width * count
    return link
