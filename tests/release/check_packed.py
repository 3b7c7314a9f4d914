#!/usr/bin/env python3
"""Checks that each artifact is packed as a reproducible build needs, from one build alone: what a
second build could only tell by differing.

  check_packed.py FILE...

Every tar archive (.tar.gz and .tar.xz, the ones inside a .deb and the one inside an SRPM) lists
its members in order of their names, folder by folder, as tar --sort=name does; each has the
source date as its time, owner and group 0 and no name but root's, and the mode 755 for a folder
and 644 or 755 for a file. A zip lists its members in order too, each with the source date and no
extra field (zip -X), and every Windows program in it has the time stamp 0. A .deb's own members
have the source date and owner 0. An RPM was built at the source date on the fixed build host,
and each of its files has the source date; an SRPM holds its spec and its source archive at 644. The source date is SOURCE_DATE_EPOCH, or tools/source-date.sh's.
Other files (.dsc, the sums) are passed over.
"""
import argparse
import io
import os
import struct
import tarfile
import tempfile
import time
import zipfile

from release_check import SOURCE, Report, run

# The build host every RPM of the project names, whoever builds it.
BUILD_HOST = "reproducible"


def source_date():
    if os.environ.get("SOURCE_DATE_EPOCH"):
        return int(os.environ["SOURCE_DATE_EPOCH"])
    return int(run(["bash", os.path.join(SOURCE, "tools", "source-date.sh")]).stdout)


def in_name_order(names):
    """tar --sort=name sorts the members of each folder by their bytes, a folder before what it
    holds: the order of the paths' components."""
    keys = [name.rstrip("/").encode().split(b"/") for name in names]
    return keys == sorted(keys)


def mode_fits(kind, mode):
    return mode == 0o755 if kind == "folder" else mode in (0o644, 0o755) if kind == "file" \
        else True


def check_tar(report, name, data, date):
    with tarfile.open(fileobj=io.BytesIO(data)) as packed:
        members = packed.getmembers()
    if not in_name_order([member.name for member in members]):
        report.fail(f"{name} does not list its members in order of their names")
    faults = {}
    for member in members:
        kind = "folder" if member.isdir() else "file" if member.isfile() else "link"
        if member.mtime != date:
            faults.setdefault("time", []).append(f"{member.name} at {member.mtime}")
        if (member.uid, member.gid) != (0, 0) or {member.uname, member.gname} - {"", "root"}:
            faults.setdefault("owner", []).append(
                f"{member.name} of {member.uname or member.uid}:{member.gname or member.gid}")
        if not mode_fits(kind, member.mode):
            faults.setdefault("mode", []).append(f"the {kind} {member.name} of {member.mode:o}")
    for fault, said in faults.items():
        report.fail(f"{name}: {len(said)} of its {len(members)} members have another {fault}"
                    f" than {WANTED[fault](date)}, such as {', '.join(said[:3])}")


WANTED = {"time": lambda date: f"the source date {date}", "owner": lambda _date: "0:0",
          "mode": lambda _date: "755 for a folder and 644 or 755 for a file"}


def pe_time_stamp(program):
    """The COFF header's TimeDateStamp, which follows the PE signature and two 16-bit fields."""
    header = struct.unpack_from("<I", program, 0x3C)[0]
    if program[header:header + 4] != b"PE\0\0":
        return None
    return struct.unpack_from("<I", program, header + 8)[0]


def check_zip(report, name, path, date):
    # A zip keeps local time to two seconds, which zip rounds up; the release packs under TZ=UTC.
    expected = time.gmtime(date + date % 2)[:6]
    with zipfile.ZipFile(path) as packed:
        entries = packed.infolist()
        if not in_name_order([entry.filename for entry in entries]):
            report.fail(f"{name} does not list its members in order of their names")
        for entry in entries:
            if entry.date_time != expected:
                report.fail(f"{name}: {entry.filename} has the time {entry.date_time}, not "
                            f"{expected}")
            if entry.extra:
                report.fail(f"{name}: {entry.filename} has extra fields (not packed with zip -X)")
            if entry.filename.lower().endswith(".exe"):
                stamp = pe_time_stamp(packed.read(entry))
                if stamp != 0:
                    report.fail(f"{name}: {entry.filename} has the PE time stamp {stamp}, not 0")


def ar_members(data):
    """The members of a .deb, an ar archive: name, time, owner, group and contents."""
    if not data.startswith(b"!<arch>\n"):
        return None
    members, at = [], 8
    while at < len(data):
        header = data[at:at + 60]
        size = int(header[48:58])
        members.append((header[:16].decode().strip().rstrip("/"), int(header[16:28]),
                        int(header[28:34]), int(header[34:40]), data[at + 60:at + 60 + size]))
        at += 60 + size + size % 2
    return members


def check_deb(report, name, path, date):
    with open(path, "rb") as deb:
        members = ar_members(deb.read())
    if members is None:
        report.fail(f"{name} is not an ar archive")
        return
    for member, mtime, owner, group, contents in members:
        if (mtime, owner, group) != (date, 0, 0):
            report.fail(f"{name}: {member} has the time {mtime} and owner {owner}:{group}, not "
                        f"{date} and 0:0")
        if ".tar" in member:
            check_tar(report, f"{name}'s {member}", contents, date)


def query(path, form):
    return run(["rpm", "-qp", "--nosignature", "--queryformat", form, path]).stdout


def check_rpm(report, name, path, date):
    host, built = query(path, "%{BUILDHOST}\n%{BUILDTIME}").split("\n")
    if host != BUILD_HOST:
        report.fail(f"{name} names the build host {host!r}, not {BUILD_HOST!r}")
    if int(built) != date:
        report.fail(f"{name} was built at {built}, not at the source date {date}")
    for line in query(path, "[%{FILEMTIMES} %{FILEMODES:octal} %{FILENAMES}\n]").splitlines():
        mtime, mode, file = line.split(" ", 2)
        if int(mtime) != date:
            report.fail(f"{name}: {file} has the time {mtime}, not {date}")
        # A binary RPM's modes are its spec's, which check_rpm.py checks.
        if name.endswith(".src.rpm") and int(mode, 8) & 0o7777 != 0o644:
            report.fail(f"{name}: {file} has the mode {int(mode, 8) & 0o7777:o}, not 644")
    if name.endswith(".src.rpm"):
        with tempfile.TemporaryDirectory() as unpacked:
            archive = run(["rpm2cpio", path], text=False).stdout
            run(["cpio", "-idm", "--quiet"], input=archive, cwd=unpacked, text=False)
            for file in sorted(os.listdir(unpacked)):
                if ".tar" in file:
                    with open(os.path.join(unpacked, file), "rb") as tar:
                        check_tar(report, f"{name}'s {file}", tar.read(), date)


def main():
    parser = argparse.ArgumentParser(description="Checks how each artifact is packed.")
    parser.add_argument("files", nargs="+")
    files = parser.parse_args().files
    date = source_date()
    report = Report(f"the artifacts packed at {date}:")
    checked = []
    for path in files:
        name = os.path.basename(path)
        if name.endswith((".tar.gz", ".tar.xz")):
            with open(path, "rb") as tar:
                check_tar(report, name, tar.read(), date)
        elif name.endswith(".zip"):
            check_zip(report, name, path, date)
        elif name.endswith(".deb"):
            check_deb(report, name, path, date)
        elif name.endswith(".rpm"):
            check_rpm(report, name, path, date)
        else:
            continue
        checked.append(name)
    report.finish("in order, at the source date, of root's, with fixed modes: "
                  + ", ".join(checked))


if __name__ == "__main__":
    main()
