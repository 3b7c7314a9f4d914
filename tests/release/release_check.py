"""What the release checks share: running a tool that must succeed, and gathering failures."""
import subprocess
import sys

GAME_TIME_LIMIT_SECONDS = 30
PROMPT = "Do you need instructions (y/n): "

failures = []


def fail(message):
    failures.append(message)


def run(command, **options):
    result = subprocess.run(command, capture_output=True, text=True, **options)
    if result.returncode != 0:
        sys.exit(f"{' '.join(command)} failed with status {result.returncode}:\n"
                 f"{result.stdout}{result.stderr}")
    return result


def finish(subject, passed):
    """Prints every failure and fails, or prints what passed."""
    if failures:
        print(f"{subject} FAILED")
        for failure in failures:
            print("  " + failure)
        sys.exit(1)
    print(f"{subject} passed: {passed}")
