"""What the X server delivered, and to which client: the pointer and focus events it sends to
every client while a test sends input, taken with the RECORD extension. Told when a test fails,
it shows a press that a client was given apart from one that never reached it."""

import threading

from Xlib import X, display
from Xlib.ext import record
from Xlib.protocol import rq

NAMES = {X.ButtonPress: "press", X.ButtonRelease: "release", X.MotionNotify: "motion",
         X.EnterNotify: "enter", X.LeaveNotify: "leave", X.FocusIn: "focus-in",
         X.FocusOut: "focus-out"}
MOST_SHOWN = 60


class Deliveries:
    """A context: records from its start to its end; describe() tells what was delivered."""

    def __init__(self):
        self.events = []
        self._record = display.Display()
        self._control = display.Display()
        self._thread = None
        self._context = None

    def __enter__(self):
        if not self._record.has_extension("RECORD"):
            return self
        self._context = self._record.record_create_context(0, [record.AllClients], [{
            "core_requests": (0, 0), "core_replies": (0, 0),
            "ext_requests": (0, 0, 0, 0), "ext_replies": (0, 0, 0, 0),
            "delivered_events": (X.ButtonPress, X.FocusOut), "device_events": (0, 0),
            "errors": (0, 0), "client_started": False, "client_died": False}])
        started = threading.Event()

        def take(reply):
            if reply.category == record.StartOfData:
                started.set()
            if reply.category != record.FromServer or not reply.data:
                return
            data = reply.data
            while len(data) >= 32:
                event, data = rq.EventField(None).parse_binary_value(data, self._record.display,
                                                                      None, None)
                self.events.append((reply.id_base, event))

        self._thread = threading.Thread(
            target=lambda: self._record.record_enable_context(self._context, take), daemon=True)
        self._thread.start()
        started.wait(5)
        return self

    def __exit__(self, *exc):
        if self._context is not None:
            self._control.record_disable_context(self._context)
            self._control.flush()
            self._thread.join(5)
            self._control.record_free_context(self._context)
            self._control.flush()
        self._control.close()
        return False

    def describe(self, names):
        """The events delivered, as text; `names` maps window ids to what to call them."""
        lines = []
        for client, event in self.events:
            what = NAMES.get(event.type & 0x7F, str(event.type))
            window = names.get(event.window.id, hex(event.window.id))
            line = f"{what} to client {client:#x} on {window}"
            if hasattr(event, "event_x"):
                line += f" at ({event.event_x}, {event.event_y}) t={event.time}"
            if event.type in (X.ButtonPress, X.ButtonRelease):
                line += f" button {event.detail}"
            lines.append(line)
        if len(lines) > MOST_SHOWN:
            lines = lines[:MOST_SHOWN] + [f"and {len(lines) - MOST_SHOWN} more"]
        return "; ".join(lines) or "nothing"
