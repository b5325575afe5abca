#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Reads the running program through the accessibility tree a screen reader reads (AT-SPI over
# D-Bus), and works it from there: every control has a name and the right role, the graph's
# description is present and follows the run, and the run's announcements (a falcon that dies out,
# the run's end) arrive as events. Started by accessibility_tree.sh with the session bus, the
# accessibility bus and the program already up. Each wait has a limit and says what it waited for.
import sys
import time

import dbus
import dbus.mainloop.glib
from gi.repository import GLib

ACCESSIBLE = "org.a11y.atspi.Accessible"
PROPERTIES = "org.freedesktop.DBus.Properties"
# AT-SPI's state bits: the object and every parent are shown on the screen.
STATE_SHOWING = 25

failures = []


def fail(message):
    failures.append(message)
    print("FAIL: " + message)


dbus.mainloop.glib.DBusGMainLoop(set_as_default=True)
session = dbus.SessionBus()
address = session.get_object("org.a11y.Bus", "/org/a11y/bus").GetAddress(dbus_interface="org.a11y.Bus")
bus = dbus.bus.BusConnection(address)


class Node:
    def __init__(self, name, path):
        self.bus_name, self.path = str(name), str(path)
        self.proxy = bus.get_object(self.bus_name, self.path, introspect=False)

    def prop(self, key):
        return str(self.proxy.Get(ACCESSIBLE, key, dbus_interface=PROPERTIES))

    @property
    def name(self):
        return self.prop("Name")

    @property
    def description(self):
        return self.prop("Description")

    @property
    def role(self):
        return str(self.proxy.GetRoleName(dbus_interface=ACCESSIBLE))

    def showing(self):
        low, _high = self.proxy.GetState(dbus_interface=ACCESSIBLE)
        return bool(int(low) & (1 << STATE_SHOWING))

    def children(self):
        return [Node(b, p) for b, p in self.proxy.GetChildren(dbus_interface=ACCESSIBLE)]

    def descendants(self):
        for child in self.children():
            yield child
            yield from child.descendants()

    def press(self):
        self.proxy.DoAction(dbus.Int32(0), dbus_interface="org.a11y.atspi.Action")

    def set_text(self, text):
        self.proxy.SetTextContents(text, dbus_interface="org.a11y.atspi.EditableText")


def pump(seconds):
    """Lets the signals in for a while."""
    context = GLib.MainContext.default()
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        while context.pending():
            context.iteration(False)
        time.sleep(0.02)


def wait_for(what, seconds, condition):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        pump(0.1)
        try:
            result = condition()
        except dbus.DBusException:
            result = None
        if result:
            return result
    fail(f"{what}: not within {seconds} s")
    return None


# What the program tells without being asked: each description change with its object and text.
events = []


def on_property_change(*args, path=None, sender=None):
    # The event names the object; what it says now is read from it, as a screen reader does.
    if args and str(args[0]) == "accessible-description":
        try:
            events.append((str(path), Node(sender, path).description))
        except dbus.DBusException as error:
            events.append((str(path), f"(unreadable: {error})"))


bus.add_signal_receiver(on_property_change, signal_name="PropertyChange",
                        dbus_interface="org.a11y.atspi.Event.Object", path_keyword="path",
                        sender_keyword="sender")
# The program sends only the events some listener has asked the registry for.
registry = bus.get_object("org.a11y.atspi.Registry", "/org/a11y/atspi/registry")
registry.RegisterEvent("object:property-change", dbus.Array([], signature="s"), "",
                       dbus_interface="org.a11y.atspi.Registry")

root = Node("org.a11y.atspi.Registry", "/org/a11y/atspi/accessible/root")


def application():
    for child in root.children():
        if child.name == "zorvane":
            return child
    return None


app = wait_for("the program in the accessibility tree", 15, application)
if app is None:
    sys.exit(1)


def by_name(window, name, role=None):
    for node in window.descendants():
        if node.name == name and (role is None or node.role == role):
            return node
    return None


def frame_holding(name, role):
    """The window that holds the control, since the main and the graph window share a title."""
    for window in app.children():
        if by_name(window, name, role) is not None:
            return window
    return None


main = wait_for("the main window's frame", 10, lambda: frame_holding("Start", "push button"))
if main is None:
    sys.exit(1)
pump(0.5)


# Every control shown has a name; these have the role a screen reader announces them by.
controls = {"push button", "text", "check box", "radio button", "combo box", "spin button", "slider",
            "graphic", "menu item"}
shown = [node for node in main.descendants() if node.showing()]
unnamed = [node.role for node in shown if node.role in controls and not node.name.strip()]
if unnamed:
    fail(f"controls of the main window without a name: {unnamed}")
expected_roles = {
    "Start": "push button", "Graph": "push button", "Pause": "push button", "Year": "text",
    "Population of species 3": "text", "Species 1 initial population": "text",
    "Rate g, species 3 predation growth rate": "text", "Time period in years": "text",
    "Habitat": "graphic", "File": "menu item", "Settings": "menu item", "Analysis": "menu item",
    "Help": "menu item",
}
roles = {node.name: node.role for node in shown}
for name, role in expected_roles.items():
    if roles.get(name) != role:
        fail(f"{name!r} is a {roles.get(name, 'missing control')!r}, expected a {role!r}")

# Sample 9's inputs over 15 years, typed through the tree: its falcons die out in year 13.1.
inputs = {
    "Species 1 name": "mouse", "Species 2 name": "snake", "Species 3 name": "falcon",
    "Species 1 initial population": "150", "Species 2 initial population": "20",
    "Species 3 initial population": "10", "Rate a, species 1 natural growth rate": "0.6",
    "Rate b, species 1 predation death rate": "0.015", "Rate c, species 2 natural death rate": "0.4",
    "Rate d, species 2 predation growth rate": "0.004", "Rate e, species 2 predation death rate": "0.02",
    "Rate f, species 3 natural death rate": "1.2", "Rate g, species 3 predation growth rate": "0.02",
    "Time period in years": "15",
}
for name, text in inputs.items():
    field = by_name(main, name, "text")
    if field is None:
        fail(f"no field {name!r}")
        sys.exit(1)
    field.set_text(text)

by_name(main, "Graph", "push button").press()
graph_window = wait_for("the graph window", 10, lambda: frame_holding("Graph of the run", "graphic"))
graph = graph_window and by_name(graph_window, "Graph of the run", "graphic")
if graph is None:
    sys.exit(1)
first = wait_for("the graph's description", 5,
                 lambda: graph.description.startswith("Population curves over 15 years.") and graph.description)
if first and "falcon dies out in year 13.1." not in first:
    fail(f"the graph's description does not say when the falcons die out: {first!r}")

# The graph window is a window to a screen reader, and its controls are named too.
if graph_window.role != "frame":
    fail(f"the graph window is a {graph_window.role!r}, expected a 'frame'")
unnamed = [node.role for node in graph_window.descendants()
           if node.showing() and node.role in controls and not node.name.strip()]
if unnamed:
    fail(f"controls of the graph window without a name: {unnamed}")

# Another period, another description, told as an event.
events.clear()
by_name(main, "Time period in years", "text").set_text("14")
by_name(main, "Graph", "push button").press()
second = wait_for("the graph's new description", 10,
                  lambda: graph.description.startswith("Population curves over 14 years.") and graph.description)
wait_for("the graph's description change as an event", 5,
         lambda: any(path == graph.path and text.startswith("Population curves over 14") for path, text in events))

# The run: its start, the falcons dying out once, and its end arrive as events on the status row.
by_name(main, "Time period in years", "text").set_text("15")
year = by_name(main, "Year", "text")
events.clear()
by_name(main, "Start", "push button").press()


def said(part):
    return [text for path, text in events if path == year.path and part in text]


wait_for("the announcement that the run started", 5, lambda: said("Run started: 15 years."))
wait_for("the announcement that the falcons died out", 30, lambda: said("falcon died out in year 13.1."))
wait_for("the announcement that the run ended", 30, lambda: said("Run ended after 15 years"))
if len(said("died out")) != 1:
    fail(f"a death is announced once, heard: {said('died out')}")
habitat = by_name(main, "Habitat", "graphic")
if habitat is None or not habitat.description.startswith("The habitat in year 15 of 15."):
    fail(f"the habitat's description after the run: {habitat and habitat.description!r}")

if failures:
    sys.exit(1)
print("names, roles, descriptions and announcements read through the accessibility tree")
