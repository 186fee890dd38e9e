"""Network drives: SSH and a web folder of this machine, mapped and disconnected in the windows."""

import os
import pathlib
import socket
import subprocess

from gi.repository import Gio, GLib
from harness import Atspi, Control, EndToEndTest, keys, wait_for

SSHD = """
Port {port}
ListenAddress 127.0.0.1
HostKey {folder}/host
PidFile none
UsePAM no
PermitRootLogin yes
StrictModes no
AuthorizedKeysFile {folder}/user.pub
Subsystem sftp internal-sftp
"""
WEB = """
server.document-root = "{folder}/web"
server.port = {port}
server.bind = "127.0.0.1"
server.modules = ( "mod_auth", "mod_authn_file", "mod_webdav" )
webdav.activate = "enable"
auth.backend = "plain"
auth.backend.plain.userfile = "{folder}/people"
auth.require = ( "/" => ( "method" => "basic", "realm" => "web", "require" => "valid-user" ) )
"""


def free_port():
    with socket.socket() as taken:
        taken.bind(("127.0.0.1", 0))
        return taken.getsockname()[1]


class NetworkTest(EndToEndTest):
    def serve(self, name, content, *command):
        port = free_port()
        config = self.servers / name
        config.write_text(content.format(port=port, folder=self.servers))
        server = subprocess.Popen([*command, str(config)], stdin=subprocess.DEVNULL,
                                  stderr=subprocess.DEVNULL)
        self.addCleanup(server.wait)
        self.addCleanup(server.kill)

        def answers():
            with socket.socket() as call:
                return call.connect_ex(("127.0.0.1", port)) == 0

        wait_for(f"{name} to answer", answers)
        return port

    def setUp(self):
        super().setUp()
        self.servers = self.folder / "servers"
        (self.servers / "web").mkdir(parents=True)
        (self.servers / "web/page.txt").write_text("x")
        (self.servers / "people").write_text("ann:s3cret\n")
        (self.servers / "far/inner").mkdir(parents=True)
        (self.servers / "far/inner/over there.txt").write_text("x")
        for key in ("host", "user"):
            subprocess.run(["ssh-keygen", "-q", "-t", "ed25519", "-N", "", "-f",
                            self.servers / key], check=True)
        if os.geteuid() == 0:
            os.makedirs("/run/sshd", exist_ok=True)
        self.use_key(self.servers / "user")

    def use_key(self, key):
        """Ssh takes its home from the password file, and the desktop starts it by its name."""
        programs = self.servers / "bin"
        programs.mkdir()
        path = f"{programs}:{os.environ['PATH']}"
        (programs / "ssh").write_text(f'#!/bin/sh\nexec /usr/bin/ssh -F none -i {key} "$@"\n')
        (programs / "ssh").chmod(0o755)
        Gio.bus_get_sync(Gio.BusType.SESSION).call_sync(
            "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
            "UpdateActivationEnvironment", GLib.Variant("(a{ss})", ({"PATH": path},)), None,
            Gio.DBusCallFlags.NONE, -1, None)

    def map(self, program, address):
        program.menu("Tools", "Map Network Drive")
        wait_for("the window", lambda: program.look("Map Network Drive", Atspi.Role.DIALOG))
        self.type_address(program, address)
        return Control(program.look("Map Network Drive", Atspi.Role.DIALOG))

    def type_address(self, program, address):
        field = wait_for("the address", lambda: program.look("Address:", Atspi.Role.TEXT))
        wait_for("it to take text", lambda: Control(field).has("ENABLED"))
        Atspi.EditableText.set_text_contents(field, address)
        keys("Return")

    def test_ssh_and_web(self):
        ssh = self.serve("sshd", SSHD, "/usr/sbin/sshd", "-D", "-e", "-f")
        web = self.serve("web.conf", WEB, "/usr/sbin/lighttpd", "-D", "-f")
        program = self.start()

        window = self.map(program, f"sftp://127.0.0.1:{free_port()}/")
        wait_for("a refusal", lambda: "cannot be opened" in window.description)
        self.type_address(program, f"sftp://127.0.0.1:{ssh}{self.servers}/far/inner")
        wait_for("the folder", lambda: program.files().names() == ["over there.txt"])
        program.folders().row("inner")
        drives = program.control("Drives of pane 1")
        wait_for("its drive", lambda: drives.description == "127.0.0.1")
        self.assertTrue(program.folders().names()[0].endswith(f"=127.0.0.1,port={ssh}"))
        self.map(program, f"dav://ann:wrong@127.0.0.1:{web}/")
        wait_for("the password", lambda: program.look("Password:"))
        field = program.look("Password:", Atspi.Role.PASSWORD_TEXT)
        Atspi.EditableText.set_text_contents(field, "s3cret")
        keys("Return")
        wait_for("the web folder", lambda: program.files().names() == ["page.txt"])

        window = self.map(program, "smb://127.0.0.1/")
        wait_for("what is missing", lambda: "names no share" in window.description)
        keys("alt+p", "Down", "Down", "Delete", "alt+a", "alt+p", "Home")  # forgets the second
        field = program.look("Address:", Atspi.Role.TEXT)
        wait_for("the first", lambda: Atspi.Text.get_text(field, 0, -1).startswith("dav://ann@"))
        keys("Escape")
        program.wait_active()
        program.menu("Tools", "Disconnect Network Drive")
        for _ in range(2):
            keys("Return")
        wait_for("nothing to be connected", lambda: program.look(
            "Nothing is connected from elsewhere."))
        keys("Escape")
        program.wait_active()
        self.close_clean(program)
        kept = (self.folder / "config/tarnwell/tarnwell.conf").read_text()
        self.assertIn(f"dav://ann@127.0.0.1:{web}/", kept)
        self.assertNotIn("sftp", kept)
        self.assertNotIn("wrong", kept)
        self.assertNotIn("s3cret", kept)
