# A speech server for Orca that says nothing aloud, and waits for no synthesiser: each thing
# that Orca speaks is written as a line of the file that AGEPOLL_SPOKEN names, at once, for the
# test to read as Orca goes on. Orca's own debug file has the same as its "SPEECH OUTPUT", but
# only once its buffer is full.
import os

from orca import speechserver

spoken = open(os.environ["AGEPOLL_SPOKEN"], "a", buffering=1, encoding="utf-8")


def said(text):
    spoken.write(" ".join(str(text).split()) + "\n")


class SpeechServer(speechserver.SpeechServer):
    _active = None

    @staticmethod
    def getFactoryName():
        return "quiet"

    @staticmethod
    def getSpeechServers():
        return [SpeechServer.getSpeechServer()]

    @staticmethod
    def getSpeechServer(info=None):
        if SpeechServer._active is None:
            SpeechServer._active = SpeechServer()
        return SpeechServer._active

    @staticmethod
    def shutdownActiveServers():
        SpeechServer._active = None

    def getInfo(self):
        return ["quiet", "quiet"]

    def getVoiceFamilies(self):
        return []

    def speak(self, text=None, acss=None, interrupt=True):
        if text:
            said(text)

    def speakCharacter(self, character, acss=None):
        said(character)

    def speakKeyEvent(self, event, acss=None):
        said(event.getKeyName() if hasattr(event, "getKeyName") else event)
