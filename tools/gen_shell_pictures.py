#!/usr/bin/env python3
"""Draws the main window's own pictures as SVG files in ui/shell/pictures/.

Named pictures (icons of the program's own commands and of the junction
types) and numbered pictures (status bar, checklist, program icon) used
through the picture store (":/pictures/<id>.svg").  Run from the repository
root: /usr/bin/python3 tools/gen_shell_pictures.py
"""
import os

OUT = os.path.join(os.path.dirname(__file__), "..", "ui", "shell", "pictures")

BLUE = "#2a6fb0"
DARK = "#1d3b57"
GREEN = "#2e9a48"
RED = "#c8372d"
AMBER = "#e0a020"
GREY = "#8a8f94"
PIPE = "#4f6f8f"


def svg(body, size=24):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{size}" height="{size}" '
            f'viewBox="0 0 24 24">{body}</svg>\n')


def pipe(x1, y1, x2, y2, w=3):
    return f'<line x1="{x1}" y1="{y1}" x2="{x2}" y2="{y2}" stroke="{PIPE}" stroke-width="{w}" stroke-linecap="round"/>'


def node(x, y, r=3.2, fill=BLUE):
    return f'<circle cx="{x}" cy="{y}" r="{r}" fill="{fill}" stroke="{DARK}" stroke-width="1"/>'


NAMED = {
    # Analysis > Run Model: a network with a green start arrow.
    "run": pipe(3, 18, 12, 18) + node(3, 18) + node(12, 18)
    + '<polygon points="10,3 21,10 10,17" fill="#2e9a48" stroke="#1d5a2b" stroke-width="1"/>',
    # Goal seek and control: a target.
    "goal_seek": '<circle cx="12" cy="12" r="9" fill="none" stroke="#c8372d" stroke-width="2"/>'
    '<circle cx="12" cy="12" r="5" fill="none" stroke="#c8372d" stroke-width="2"/>'
    '<circle cx="12" cy="12" r="1.8" fill="#c8372d"/>'
    '<line x1="12" y1="12" x2="22" y2="2" stroke="#1d3b57" stroke-width="1.6"/>',
    # Optimization: a falling cost curve to its minimum.
    "optimize": '<polyline points="2,4 6,12 10,17 14,19 18,18 22,15" fill="none" stroke="#2a6fb0" stroke-width="2"/>'
    '<circle cx="14" cy="19" r="2.4" fill="#2e9a48"/><line x1="2" y1="22" x2="22" y2="22" stroke="#8a8f94"/>',
    # Scenario manager: a tree of scenarios.
    "scenarios": '<rect x="2" y="2" width="8" height="5" rx="1" fill="#2a6fb0"/>'
    '<rect x="14" y="10" width="8" height="5" rx="1" fill="#e0a020"/>'
    '<rect x="14" y="17" width="8" height="5" rx="1" fill="#e0a020"/>'
    '<polyline points="6,7 6,19.5 14,19.5" fill="none" stroke="#1d3b57" stroke-width="1.4"/>'
    '<line x1="6" y1="12.5" x2="14" y2="12.5" stroke="#1d3b57" stroke-width="1.4"/>',
    # The five primary windows.
    "workspace": pipe(4, 6, 12, 12) + pipe(12, 12, 20, 6) + pipe(12, 12, 12, 20)
    + node(4, 6) + node(20, 6) + node(12, 12, fill=AMBER) + node(12, 20),
    "model_data": '<rect x="2" y="3" width="20" height="18" fill="#ffffff" stroke="#1d3b57"/>'
    '<rect x="2" y="3" width="20" height="4" fill="#2a6fb0"/>'
    + "".join(f'<line x1="2" y1="{y}" x2="22" y2="{y}" stroke="#8a8f94"/>' for y in (11, 15, 19))
    + '<line x1="9" y1="3" x2="9" y2="21" stroke="#8a8f94"/>',
    "output": '<rect x="2" y="3" width="20" height="18" fill="#ffffff" stroke="#1d3b57"/>'
    '<rect x="2" y="3" width="20" height="4" fill="#2e9a48"/>'
    + "".join(f'<line x1="4" y1="{y}" x2="{20 - (y % 3) * 3}" y2="{y}" stroke="#1d3b57" stroke-width="1.4"/>'
              for y in (10, 13, 16, 19)),
    "graph": '<polyline points="3,3 3,21 21,21" fill="none" stroke="#1d3b57" stroke-width="1.5"/>'
    '<polyline points="4,18 9,12 13,14 20,5" fill="none" stroke="#c8372d" stroke-width="2"/>',
    "visual_report": pipe(3, 15, 21, 15) + node(3, 15) + node(21, 15)
    + '<rect x="5" y="3" width="14" height="7" fill="#fff8c0" stroke="#1d3b57"/>'
    '<line x1="7" y1="6.5" x2="17" y2="6.5" stroke="#1d3b57"/>',
    # Model status and checks.
    "show_status": pipe(3, 12, 21, 12) + node(3, 12, fill=GREEN) + node(21, 12, fill=RED),
    "undefined": node(12, 12, r=9, fill="#fff3c4") + '<text x="12" y="17" font-size="14" text-anchor="middle" '
    'font-family="sans-serif" font-weight="bold" fill="#c8372d">?</text>',
    "checklist": '<rect x="3" y="2" width="18" height="20" rx="1" fill="#ffffff" stroke="#1d3b57"/>'
    + "".join(f'<polyline points="5,{y} 6.5,{y + 1.5} 9,{y - 1.5}" fill="none" stroke="#2e9a48" stroke-width="1.6"/>'
              f'<line x1="11" y1="{y}" x2="19" y2="{y}" stroke="#1d3b57"/>' for y in (7, 12, 17)),
    "open_object": pipe(3, 18, 14, 18) + node(14, 18, fill=AMBER)
    + '<rect x="9" y="2" width="13" height="10" fill="#ffffff" stroke="#1d3b57"/>'
    '<rect x="9" y="2" width="13" height="2.5" fill="#2a6fb0"/>',
    "special_conditions": pipe(3, 12, 21, 12) + '<circle cx="12" cy="12" r="5" fill="#ffffff" stroke="#c8372d" '
    'stroke-width="2"/><line x1="8.5" y1="15.5" x2="15.5" y2="8.5" stroke="#c8372d" stroke-width="2"/>',
    "link_pipes": pipe(2, 8, 10, 8) + pipe(14, 16, 22, 16)
    + '<path d="M10 8 C 16 8, 8 16, 14 16" fill="none" stroke="#e0a020" stroke-width="2" stroke-dasharray="2 1.5"/>',
    "segments": pipe(2, 12, 22, 12) + "".join(f'<line x1="{x}" y1="8" x2="{x}" y2="16" stroke="#1d3b57" '
                                               'stroke-width="1.5"/>' for x in (8, 12, 16)),
    "reverse": pipe(3, 12, 21, 12) + '<polygon points="3,12 8,8 8,16" fill="#c8372d"/>',
    "transfer": '<rect x="2" y="4" width="8" height="16" fill="#e8f4e8" stroke="#2e9a48"/>'
    '<rect x="14" y="4" width="8" height="16" fill="#e8eef8" stroke="#2a6fb0"/>'
    '<polygon points="9,10 15,10 15,7 20,12 15,17 15,14 9,14" fill="#1d3b57"/>',
    "annotation": '<rect x="3" y="4" width="18" height="12" fill="#fff8c0" stroke="#1d3b57"/>'
    '<polygon points="7,16 7,21 12,16" fill="#fff8c0" stroke="#1d3b57"/>'
    '<line x1="6" y1="8" x2="18" y2="8" stroke="#1d3b57"/><line x1="6" y1="12" x2="15" y2="12" stroke="#1d3b57"/>',
    "global_edit": pipe(2, 6, 22, 6, 2) + pipe(2, 12, 22, 12, 2) + pipe(2, 18, 22, 18, 2)
    + '<rect x="14" y="3" width="7" height="18" fill="none" stroke="#e0a020" stroke-width="2"/>',
    "legend": '<rect x="3" y="3" width="18" height="18" fill="#ffffff" stroke="#1d3b57"/>'
    + "".join(f'<rect x="5" y="{y}" width="4" height="3" fill="{c}"/><line x1="11" y1="{y + 1.5}" x2="19" '
              f'y2="{y + 1.5}" stroke="#1d3b57"/>' for y, c in ((6, RED), (11, GREEN), (16, BLUE))),
    # Junction types of the toolbox.
    "jct_branch": pipe(2, 12, 22, 12) + pipe(12, 12, 12, 22) + node(12, 12, r=4),
    "jct_tank": '<rect x="5" y="4" width="14" height="16" rx="2" fill="#cfe3f5" stroke="#1d3b57"/>'
    '<rect x="5" y="11" width="14" height="9" fill="#2a6fb0"/>' + pipe(19, 17, 23, 17),
    "jct_valve": pipe(1, 12, 5, 12) + pipe(19, 12, 23, 12)
    + '<polygon points="5,6 12,12 5,18" fill="#2a6fb0" stroke="#1d3b57"/>'
    '<polygon points="19,6 12,12 19,18" fill="#2a6fb0" stroke="#1d3b57"/>',
    "jct_compressor": pipe(1, 16, 5, 16) + pipe(19, 8, 23, 8)
    + '<circle cx="12" cy="12" r="7.5" fill="#e0a020" stroke="#1d3b57"/>'
    '<polygon points="7,16 17,9 17,15" fill="#1d3b57"/>',
    "jct_assigned_pressure": pipe(14, 12, 23, 12) + '<circle cx="9" cy="12" r="7" fill="#ffffff" stroke="#1d3b57"/>'
    '<text x="9" y="16" font-size="10" text-anchor="middle" font-family="sans-serif" fill="#c8372d">P</text>',
    "jct_assigned_flow": pipe(14, 12, 23, 12) + '<circle cx="9" cy="12" r="7" fill="#ffffff" stroke="#1d3b57"/>'
    '<text x="9" y="16" font-size="10" text-anchor="middle" font-family="sans-serif" fill="#2a6fb0">Q</text>',
    "jct_dead_end": pipe(1, 12, 14, 12) + '<rect x="14" y="5" width="4" height="14" fill="#1d3b57"/>',
    "jct_orifice": pipe(1, 12, 23, 12) + '<rect x="11" y="4" width="2" height="6" fill="#1d3b57"/>'
    '<rect x="11" y="14" width="2" height="6" fill="#1d3b57"/>',
    "jct_heat_exchanger": pipe(1, 12, 4, 12) + pipe(20, 12, 23, 12)
    + '<rect x="4" y="6" width="16" height="12" fill="#f3d3c8" stroke="#1d3b57"/>'
    '<polyline points="6,12 8,8 11,16 14,8 17,16 18,12" fill="none" stroke="#c8372d" stroke-width="1.5"/>',
}

# Status bar pictures 1-20 (odd: open item, even: complete), 15/16 model
# not ready / ready, 17-20 pipe and junction counts; 21-23 checklist marks;
# 111/112 the program's icon.
OPEN = '<rect x="3" y="3" width="18" height="18" rx="2" fill="#ffffff" stroke="#8a8f94" stroke-width="1.5"/>'
DONE = ('<rect x="3" y="3" width="18" height="18" rx="2" fill="#e6f4e9" stroke="#2e9a48" stroke-width="1.5"/>'
        '<polyline points="6.5,12.5 10.5,16.5 17.5,7.5" fill="none" stroke="#2e9a48" stroke-width="2.6"/>')
LETTERS = {1: "S", 3: "O", 5: "P", 7: "D", 9: "Z", 11: "T", 13: "C"}


def status(n):
    if n <= 14:
        base = n if n % 2 else n - 1
        letter = LETTERS[base]
        mark = OPEN if n % 2 else DONE
        colour = "#c8372d" if n % 2 else "#1d5a2b"
        return mark + (f'<text x="12" y="{16.5 if n % 2 else 9.5}" font-size="{11 if n % 2 else 6}" '
                       f'text-anchor="middle" font-family="sans-serif" font-weight="bold" fill="{colour}">'
                       f'{letter}</text>')
    if n == 15:
        return '<circle cx="12" cy="12" r="9" fill="#c8372d"/><rect x="6" y="10" width="12" height="4" fill="#fff"/>'
    if n == 16:
        return ('<circle cx="12" cy="12" r="9" fill="#2e9a48"/>'
                '<polygon points="9,6.5 17.5,12 9,17.5" fill="#ffffff"/>')
    if n in (17, 18):
        return pipe(3, 12, 21, 12, 4) + (node(12, 12, r=0.1) if n == 17 else
                                         '<rect x="2" y="7" width="20" height="10" fill="none" stroke="#e0a020" '
                                         'stroke-dasharray="2 1.5" stroke-width="1.5"/>')
    if n in (19, 20):
        return node(12, 12, r=6, fill=AMBER) + ('' if n == 19 else
                                                '<rect x="3" y="3" width="18" height="18" fill="none" '
                                                'stroke="#e0a020" stroke-dasharray="2 1.5" stroke-width="1.5"/>')
    if n == 21:
        return DONE
    if n == 22:
        return OPEN
    if n == 23:
        return '<rect x="3" y="3" width="18" height="18" rx="2" fill="#e4e4e4" stroke="#b0b0b0" stroke-width="1.5"/>'
    raise ValueError(n)


def program_icon():
    return ('<rect x="1" y="1" width="22" height="22" rx="4" fill="#1d3b57"/>'
            + pipe(5, 17, 12, 9, 2.6).replace(PIPE, "#9cc3e6") + pipe(12, 9, 19, 17, 2.6).replace(PIPE, "#9cc3e6")
            + node(5, 17, 2.6, "#e0a020") + node(12, 9, 2.6, "#ffffff") + node(19, 17, 2.6, "#e0a020"))


def main():
    os.makedirs(OUT, exist_ok=True)
    for name, body in NAMED.items():
        with open(os.path.join(OUT, name + ".svg"), "w") as f:
            f.write(svg(body))
    for n in range(1, 24):
        with open(os.path.join(OUT, f"{3000 + n}.svg"), "w") as f:
            f.write(svg(status(n)))
    for n in (111, 112):
        with open(os.path.join(OUT, f"{n}.svg"), "w") as f:
            f.write(svg(program_icon(), 64 if n == 112 else 32))


if __name__ == "__main__":
    main()
