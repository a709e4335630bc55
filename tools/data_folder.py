"""The folder of public source data that the generators read (it holds
fluids/ and if97/): the folder given as `--data FOLDER`, else
../shared/data beside the repository."""
import os
import sys

REPO = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def data_folder(argv=None):
    argv = sys.argv[1:] if argv is None else argv
    folder = os.path.join(os.path.dirname(REPO), "shared", "data")
    for i, arg in enumerate(argv):
        if arg == "--data" and i + 1 < len(argv):
            folder = argv[i + 1]
        elif arg.startswith("--data="):
            folder = arg[len("--data="):]
    folder = os.path.abspath(folder)
    if not os.path.isdir(folder):
        sys.exit(f"source data folder {folder} not found; give it with --data FOLDER")
    return folder
