"""Runs Debian's Orca (its own main(), from /usr/bin/orca) for a test, with three changes:

- its process is named zolvani-orca, not orca, and it skips its check for other Orcas: a user's
  own Orca neither stops this one nor is found by it (`orca --replace` would kill every Orca of
  the user, and a plain `orca` refuses to start beside one);
- its debug log (--debug-file) is line-buffered, so a test can wait on what it has spoken.

Arguments are Orca's own. Run with Debian's own python3, which has Orca's modules.
"""

import builtins
import functools
import importlib.machinery
import importlib.util
import sys

ORCA = '/usr/bin/orca'
PROCESS_NAME = 'zolvani-orca'


def main():
    loader = importlib.machinery.SourceFileLoader('orca_launcher', ORCA)
    launcher = importlib.util.module_from_spec(importlib.util.spec_from_loader(loader.name, loader))
    loader.exec_module(launcher)
    set_process_name = launcher.setProcessName
    launcher.setProcessName = lambda _name: set_process_name(PROCESS_NAME)
    launcher.otherOrcas = lambda: []
    launcher.open = functools.partial(builtins.open, buffering=1)
    sys.argv = [PROCESS_NAME] + sys.argv[1:]
    return launcher.main()


if __name__ == '__main__':
    sys.exit(main())
