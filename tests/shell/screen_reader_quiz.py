#!/usr/bin/python3
"""A short quiz taken the way a screen reader takes it: only through AT-SPI.

The program runs as a user starts it, on a bank of three questions a quiz
(written here into a temporary folder), with its accessibility bridge on.
This script is the only client: it finds each window by its role and title,
reads what a listener would hear (names, descriptions, the text of text
fields), ticks answers and presses buttons through the Action interface,
types through the EditableText interface, selects in the review list through
the Selection interface, and listens to the events a screen reader acts on.
Nothing is clicked or typed through the X server.

Run it inside a session bus of its own, as CTest does; it starts and stops
its own X server (Xvfb):
    dbus-run-session -- python3 screen_reader_quiz.py PROGRAM
"""

import json
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402
import pyatspi  # noqa: E402

QUEST_CAPTION = "Mirel Tests - mireltest.example.org"
TEST_NAME = "Screen Reader Sample 1.0"
WAIT_SECONDS = 20

failures = []


def check(condition, what):
    if not condition:
        failures.append(what)
        print("FAIL: " + what, flush=True)
    return condition


def check_equal(actual, expected, what):
    return check(actual == expected, "%s: got %r, expected %r" % (what, actual, expected))


# ---------------------------------------------------------------------------
# The bank: quiz 1 holds slots 1, 5 and 9.


def choice(text, correct=False):
    return {"text": text, "correct": correct}


def question(slot, lines, choices, kind="single_answer", clue="", exhibit="", diagram=""):
    return {
        "slot": slot,
        "question": lines,
        "choices": choices,
        "explanation": ["Explained for slot %d." % slot, "A second line of the explanation."],
        "question_type": kind,
        "clue": clue,
        "answer_note": "",
        "diagram_files": [diagram, "", ""],
        "exhibit_files": [exhibit, "", ""],
    }


FIRST = question(
    1,
    ["Which protocol finds the MAC address of an IPv4 neighbour?", "Pick one."],
    [choice("DNS"), choice("ARP", True), choice("DHCP"), choice("ICMP"), choice("NTP")],
    clue="It broadcasts on the local network.",
    exhibit="capture.txt",
    diagram="network.svg",
)
SECOND = question(
    5,
    ["Which of these are private IPv4 ranges?"],
    [choice("10.0.0.0/8", True), choice("169.254.0.0/16"), choice("172.16.0.0/12", True)],
    kind="multi_answer",
)
THIRD = question(9, ["What is the administrative distance of OSPF? Type the number."], [{"text": "110"}], kind="fill_in")
EXHIBIT_TEXT = "R1# show arp\nInternet  192.0.2.1   0   0000.5e00.5301  ARPA"


def write_bank(folder):
    filler = [question(s, ["Question in slot %d?" % s], [choice("Yes", True), choice("No")]) for s in range(1, 13)]
    for q in (FIRST, SECOND, THIRD):
        filler[q["slot"] - 1] = q
    with open(os.path.join(folder, "bank.json"), "w", encoding="utf-8") as f:
        json.dump({"test_name": TEST_NAME, "author_name": "reader@example.org", "questions": filler}, f)
    with open(os.path.join(folder, "capture.txt"), "w", encoding="utf-8") as f:
        f.write(EXHIBIT_TEXT + "\n")
    with open(os.path.join(folder, "network.svg"), "w", encoding="utf-8") as f:
        f.write('<svg xmlns="http://www.w3.org/2000/svg" width="40" height="20">'
                '<rect width="40" height="20" fill="navy"/></svg>')
    return os.path.join(folder, "bank.json")


# ---------------------------------------------------------------------------
# The client side.

events = []  # (type, source name, source role, any_data) as the client received them, the name read then


def on_event(event):
    try:
        events.append((event.type, event.source.name, event.source.getRoleName(), event.any_data))
    except Exception:  # a source already gone
        pass


def pump(seconds=0.0):
    """Lets the client take in the events that have arrived."""
    context = GLib.MainContext.default()
    end = time.monotonic() + seconds
    while True:
        while context.iteration(False):
            pass
        if time.monotonic() >= end:
            return
        time.sleep(0.02)


def wait_for(what, probe, seconds=WAIT_SECONDS):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        pump()
        try:
            found = probe()
        except Exception:  # the tree is changing under the probe
            found = None
        if found:
            return found
        time.sleep(0.05)
    raise TimeoutError("gave up waiting for " + what)


def showing(node):
    return node.getState().contains(pyatspi.STATE_SHOWING)


def descendants(node):
    for child in node:
        if child is None:
            continue
        yield child
        yield from descendants(child)


def find(node, role, name=None, visible=True):
    for child in descendants(node):
        if child.getRoleName() == role and (name is None or child.name == name) and (not visible or showing(child)):
            return child
    return None


def all_of(node, role):
    return [c for c in descendants(node) if c.getRoleName() == role and showing(c)]


def text_of(node):
    text = node.queryText()
    return text.getText(0, -1)


def act(node, *names):
    action = node.queryAction()
    available = [action.getName(i) for i in range(action.nActions)]
    for i, name in enumerate(available):
        if name in names:
            action.doAction(i)
            return
    raise AssertionError("%s %r has no action among %r (it has %r)" % (node.getRoleName(), node.name, names, available))


def press(window, name):
    button = find(window, "push button", name)
    if not check(button is not None, "a button %r in %r" % (name, window.name)):
        raise AssertionError("no button " + name)
    act(button, "Press")


def tick(window, letter):
    act(find(window, "check box", "Answer " + letter), "Toggle", "Press")


class X_server:
    """An Xvfb of this run's own, on the first free display it finds."""

    def __init__(self):
        read_end, write_end = os.pipe()
        self.process = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1280x1024x24",
                                         "-nolisten", "tcp"], pass_fds=(write_end,), stderr=subprocess.DEVNULL)
        os.close(write_end)
        with os.fdopen(read_end) as told:
            number = told.readline().strip()
        if not number:
            self.stop()
            raise RuntimeError("Xvfb did not start")
        self.display = ":" + number

    def stop(self):
        if self.process.poll() is None:
            self.process.terminate()
            try:
                self.process.wait(10)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()


class Program:
    def __init__(self, binary, bank, config, display):
        env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb", DISPLAY=display,
                   XDG_CONFIG_HOME=config, HOME=config)
        self.process = subprocess.Popen([binary, "--bank", bank], env=env)
        self.app = wait_for("the program on the accessibility bus", self._find_app)
        # Every read goes to the program, never to a cache of the client.
        self.app.set_cache_mask(Atspi.Cache.NONE)

    def _find_app(self):
        desktop = pyatspi.Registry.getDesktop(0)
        for app in desktop:
            if app is not None and app.get_process_id() == self.process.pid and app.childCount:
                return app
        return None

    def window(self, role, title):
        """The showing top-level window of that role and title."""
        def probe():
            for w in self.app:
                if w is not None and w.getRoleName() == role and w.name == title and showing(w):
                    return w
            return None
        return wait_for("the %s %r" % (role, title), probe)

    def windows(self):
        return [(w.getRoleName(), w.name) for w in self.app if w is not None and showing(w)]

    def stop(self):
        if self.process.poll() is None:
            self.process.send_signal(signal.SIGTERM)
            try:
                self.process.wait(10)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()


# ---------------------------------------------------------------------------
# The quiz.


def choices_as_heard(window):
    """Each showing answer: its letter's box (name, description) and its text field."""
    heard = {}
    for box in all_of(window, "check box"):
        letter = box.name.replace("Answer ", "")
        field = find(window, "text", "Answer %s text" % letter)
        heard[letter] = (box.description, text_of(field) if field else None)
    return heard


def expected_choices(q):
    return {"ABCDEF"[k]: (c["text"], c["text"]) for k, c in enumerate(q["choices"])}


def read_question(window, q, number):
    check_equal(text_of(find(window, "text", "Question")), "\n".join(q["question"]), "the question's text")
    check_equal(find(window, "label", "Question number: %d" % number) is not None, True,
                "the question number heard as 'Question number: %d'" % number)


def start_quiz(program):
    welcome = program.window("frame", TEST_NAME + "    --  Mirel Test Engine 2.21")
    check_equal(text_of(find(welcome, "text", "Test name")), TEST_NAME, "the test name on the start-up screen")
    check(find(welcome, "label", "Do you agree to the license agreement to the left?") is not None,
          "the agreement question heard as written")
    press(welcome, "I Agree")

    options = program.window("frame", "Start the QUIZ")
    for name in ("Random question order", "Random answer order"):
        act(find(options, "check box", name), "Toggle", "Press")
    act(find(options, "check box", "Timed Test"), "Toggle", "Press")
    wait_for("the options ticked", lambda: not find(options, "check box", "Random answer order")
             .getState().contains(pyatspi.STATE_CHECKED))
    press(options, "Start the Quiz")


def first_question(program):
    quest = program.window("frame", QUEST_CAPTION)
    read_question(quest, FIRST, 1)
    check_equal(choices_as_heard(quest), expected_choices(FIRST), "the first question's answers (box, text field)")
    check(find(quest, "label", " Please Select the correct answer(s)") is not None, "the directions heard as written")

    # The time left: the caption changes every six seconds, the name a screen
    # reader knows the window by does not, and the time is in its description.
    names = lambda: [e for e in events if e[0] == "object:property-change:accessible-name" and e[2] == "frame"]
    before = len(names())
    wait_for("the time left to drop to 29.9 minutes",
             lambda: quest.description == "Time Left: 29.9 min.", seconds=15)
    pump(0.3)
    check_equal(quest.name, QUEST_CAPTION, "the question window's name in a timed run")
    told = names()[before:]
    # Qt's bridge sends no name with the event (any_data is the object), so a
    # screen reader reads the name anew, as this does on receiving it.
    check_equal({e[1] for e in told} - {QUEST_CAPTION}, set(), "names announced for the question window as time ran")
    print("while the time left fell to 29.9 minutes the client was told the window's name %d times, always %r"
          % (len(told), QUEST_CAPTION), flush=True)

    # The clue box.
    press(quest, "Clue")
    clue = wait_for("the clue box", lambda: next((w for w in program.app if w is not None and w.name == "Clue"
                                                  and showing(w)), None))
    check(clue.getRoleName() in ("alert", "dialog"), "the clue box is an alert or dialog, not %r" % clue.getRoleName())
    check(find(clue, "label", FIRST["clue"]) is not None, "the clue heard as written")
    press(clue, "OK")
    wait_for("the clue box to close", lambda: not any(n == "Clue" for _, n in program.windows()))

    # The exhibit and the diagram open in windows of their own.
    press(quest, "Exhibit 1")
    exhibit = program.window("frame", "Exhibit")
    check_equal(text_of(find(exhibit, "text", "Exhibit text")), EXHIBIT_TEXT + "\n", "the exhibit's text, as in its file")
    press(exhibit, "Close")
    press(quest, "Diagram 1")
    diagram = program.window("frame", "Diagram")
    check(find(diagram, "push button", "Close") is not None, "the diagram window's Close button")
    press(diagram, "Close")

    # A wrong answer, ticked through the box's action, then NEXT.
    tick(quest, "C")
    wait_for("C ticked", lambda: find(quest, "check box", "Answer C").getState().contains(pyatspi.STATE_CHECKED))
    press(quest, "Next")
    answer = program.window("dialog", "The Answer")
    verdict = "Incorrect. The correct answer(s): B"
    check_equal(answer.description, verdict, "the answer window's description")
    close = find(answer, "push button", "Close")
    wait_for("the focus on Close", lambda: close.getState().contains(pyatspi.STATE_FOCUSED))
    check_equal(close.description, verdict, "what the focused Close button says besides its name")
    text = text_of(find(answer, "text", "Answer text"))
    for part in ("Incorrect.", "\n".join(FIRST["question"]), "C.)  DHCP", FIRST["explanation"][0]):
        check(part in text, "the answer window's text holds %r: %r" % (part, text))
    check(any(e[0] == "object:state-changed:focused" and e[1] == "Close" and e[3] for e in events),
          "a focus event for Close, which a screen reader speaks")
    press(answer, "Close")
    return quest


def other_questions(program, quest):
    wait_for("the second question", lambda: find(quest, "label", "Question number: 2"))
    read_question(quest, SECOND, 2)
    check_equal(choices_as_heard(quest), expected_choices(SECOND), "the second question's answers")
    check(find(quest, "label", "Score: 0 of 1 right") is not None, "the live score heard as 'Score: 0 of 1 right'")
    check(find(quest, "label", "Percent right: 0%") is not None, "the percentage heard with its caption")
    tick(quest, "A")
    tick(quest, "C")
    press(quest, "Next")

    wait_for("the third question", lambda: find(quest, "label", "Question number: 3"))
    read_question(quest, THIRD, 3)
    check(find(quest, "label", " Please Type in the Correct Answer") is not None, "the typing directions")
    field = find(quest, "text", "Answer A text")
    check(field.getState().contains(pyatspi.STATE_EDITABLE), "the typing box is editable")
    field.queryEditableText().setTextContents(" 110 ")
    check_equal(text_of(field), " 110 ", "the typed answer read back")
    check(find(quest, "label", "Score: 1 of 2 right") is not None, "the live score heard as 'Score: 1 of 2 right'")
    press(quest, "Next")


def results(program):
    final = program.window("frame", "Test Results")
    for heard in ("Total Right: 2", "Total Questions: 3", "Your Score: 66%", "Take this test until you get 100%"):
        check(find(final, "label", heard) is not None,
              "the results say %r (labels: %r)" % (heard, [l.name for l in all_of(final, "label")]))
    listed = [item.name for item in all_of(find(final, "list"), "list item")]
    check_equal(len(listed), 3, "items in the review list")
    check(listed and listed[0].startswith(" 1.)") and FIRST["question"][0] in listed[0],
          "the first item names position 1 and its question: %r" % listed[:1])

    act(find(final, "radio button", "Wrong Questions"), "Toggle", "Press")
    review = find(final, "list")
    wait_for("the list of wrong questions", lambda: len(all_of(review, "list item")) == 1)
    # The list offers its rows through the Table interface (Qt 6.4 has no
    # Selection interface for it), as a screen reader's list navigation does.
    review.queryTable().addRowSelection(0)
    wait_for("the item selected", lambda: all_of(review, "list item")[0].getState().contains(pyatspi.STATE_SELECTED))
    press(final, "Show the Question")
    answer = program.window("dialog", "The Answer")
    check_equal(answer.description, "Incorrect. The correct answer(s): B", "the reopened question's verdict")
    press(answer, "Close")
    press(program.window("frame", "Test Results"), "Quit to MENU")
    press(program.window("frame", TEST_NAME + "    --  Mirel Test Engine 2.21"), "Exit")


def main():
    binary = sys.argv[1]
    folder = tempfile.mkdtemp(prefix="mireltest-reader-")
    config = os.path.join(folder, "config")
    os.makedirs(config)
    listener = pyatspi.Registry
    for kind in ("object:property-change:accessible-name", "object:state-changed:focused", "window:activate"):
        listener.registerEventListener(on_event, kind)
    program = None
    x_server = None
    started = time.monotonic()
    try:
        x_server = X_server()
        program = Program(binary, write_bank(folder), config, x_server.display)
        start_quiz(program)
        other_questions(program, first_question(program))
        results(program)
        check_equal(program.process.wait(WAIT_SECONDS), 0, "the program's exit status after Exit")
    except Exception as error:  # a wait that gave up, a control not found
        failures.append(repr(error))
        print("FAIL: %r" % error, flush=True)
        if program is not None:
            print("windows showing: %r" % program.windows(), flush=True)
    finally:
        if program is not None:
            program.stop()
        if x_server is not None:
            x_server.stop()
        shutil.rmtree(folder, ignore_errors=True)
    print("%d checks failed in %.1f s" % (len(failures), time.monotonic() - started), flush=True)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
