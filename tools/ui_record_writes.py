#!/usr/bin/env python3
"""Lists the statements of the interface code (src/ui, src/pages, src/reports)
that write a field of a model record: a member assigned, added to or counted
through a pointer or reference whose type is a model class, or through the
current database. Prints one line per write and the count last.

A heuristic walk. The name a write starts from takes the type of its nearest
declaration before the write (the file's own headers, where a page's members
are declared, are read first):
- a non-const pointer or reference of a model class (PLAYER* player,
  TEAM& team, auto* t = ...get_team(...)) is a record, and its writes count;
- a const pointer or reference cannot be written through;
- a value (PARK_COORDINATES points;, STATS own;) is the function's own copy:
  its writes count only when they go on through a pointer (spot.player->...),
  which leads into the model;
- a value, pointer or reference of a type outside the model (a report's
  list entry, a template set) is not a record.
Only a declaration still in scope counts (its brace block open at the write;
a parameter's is the function's body); a name without one is a member, and
takes the type it is declared with in the file's own headers. Writes through
base->player, base->team or the current database always count."""
import bisect
import os
import re
import sys

root = sys.argv[1] if len(sys.argv) > 1 else '.'
model_types = set()
for folder, _, files in os.walk(os.path.join(root, 'src/model')):
    for name in files:
        if name.endswith('.h'):
            with open(os.path.join(folder, name), errors='replace') as f:
                for m in re.finditer(r'^(?:class|struct) ([A-Z][A-Z_0-9]+)\b(?!;)', f.read(), re.M):
                    # Hook and service tables are the model's registrations, not records.
                    if not re.search(r'_(SERVICES|HOOKS|PORTS|STEPS)$', m.group(1)):
                        model_types.add(m.group(1))
types = '|'.join(sorted(model_types, key=len, reverse=True))
lookup = (r'(?:\bget_team|\bget_player|\bget_league|\bget_coach|->world\b|get_human_manager|get_game|'
          r'static_cast<(?:const\s+)?(?:' + types + r')\s*\*>|'
          r'\bnew\s*(?:\(std::nothrow\)\s*)?(?:' + types + r')\b)')
write = re.compile(r'(?<![=!<>])(?:^|[;{(\s])((\w+)((?:\s*(?:->|\.)\s*\w+(?:\[[^]]*\])?)+))\s*(?:=(?!=)|\+=|-=|\|=|&=|\^=|\+\+|--)'
                   r'|(?:\+\+|--)\s*((\w+)((?:\s*(?:->|\.)\s*\w+(?:\[[^]]*\])?)+))')
# A type as our code writes one: a class (UPPER_CASE), a builtin or library
# type, or auto; a lower_case word before a name is an expression (a * b).
type_word = (r'(?:[A-Z][A-Z_0-9]*|auto|bool|char|short|int|long|float|double|unsigned|signed|size_t|'
             r'u?int(?:8|16|32|64)_t|std::[\w:]+(?:<[^;{}]*?>)?)')
always = {'current_database', 'database'}
keywords = {'return', 'else', 'case', 'delete', 'new', 'throw', 'goto', 'sizeof', 'do'}

declarations = {}


def declarations_of(name):
    """One pattern per name: its declarations with their type and sigils."""
    if name not in declarations:
        declarations[name] = re.compile(
            r'(?<![\w.>:])(const\s+)?(' + type_word + r')(?:\s+const)?\s*([*&]*)\s*(?:const\s+)?\b' + re.escape(name) +
            r'\b(?=\s*(?:[=;{(\[,)]|:(?!:)))')
    return declarations[name]


def kind_of(match, text):
    """'record', 'read-only' or 'local' for one declaration."""
    const, type_name, sigils = match.group(1), match.group(2), match.group(3)
    if not sigils:
        return 'model value' if type_name in model_types else 'local'
    if const:
        return 'read-only'
    if type_name in model_types:
        return 'record'
    if type_name == 'auto':
        rest = text[match.end():match.end() + 200].split(';')[0]
        return 'record' if re.search(lookup, rest) else 'local'
    return 'local'


def local_headers(path, text):
    """The text of the headers the file includes from its own folder."""
    folder = os.path.dirname(path)
    parts = []
    for include in re.findall(r'^#include "([^"]+)"', text, re.M):
        header = os.path.join(folder, os.path.basename(include))
        if os.path.isfile(header):
            with open(header, errors='replace') as f:
                parts.append(f.read())
    return '\n'.join(parts)


def blocks_of(text):
    """The text with its literals blanked, and its brace blocks: each block's
    [open, close] offsets, and the offsets where the innermost block changes
    with the block from there on (-1 outside all)."""
    plain = re.sub(r'"(?:[^"\\\n]|\\.)*"|\'(?:[^\'\\\n]|\\.)*\'', lambda m: ' ' * len(m.group(0)), text)
    spans = []
    stack = []
    changes = [(-1, -1)]
    for brace in re.finditer(r'[{}]', plain):
        i = brace.start()
        if brace.group(0) == '{':
            spans.append([i, len(plain)])
            stack.append(len(spans) - 1)
        elif stack:
            spans[stack.pop()][1] = i
        changes.append((i + 1, stack[-1] if stack else -1))
    return plain, changes, spans


def block_at(offset, changes):
    return changes[bisect.bisect_right(changes, (offset, len(changes))) - 1][1]


def next_char(plain, offset):
    """The first character after the offset that is not white space."""
    m = re.compile(r'\s*(\S)').match(plain, offset)
    return m.group(1) if m else ''


def is_field(declaration, plain):
    """A declaration that stands as a statement of its own (a class's field),
    not a parameter."""
    return next_char(plain, declaration.end()) in (';', '=', '{')


def in_scope(declaration, use, plain, changes, spans):
    """Whether a declaration is seen at an offset: its block is still open
    there. A parameter (or a range-for's name) is seen in the body after it."""
    after = next_char(plain, declaration.end())
    if after in (',', ')') or after == ':':
        body = plain.find('{', declaration.end())
        end = plain.find(';', plain.find(')', declaration.end()))
        if body < 0 or (0 <= end < body):
            return declaration.end() < use <= max(end, declaration.end())
        block = block_at(body + 1, changes)
        return spans[block][0] < use < spans[block][1]
    block = block_at(declaration.start(), changes)
    return block < 0 or spans[block][0] < use < spans[block][1]


total = 0
for top in ('src/ui', 'src/pages', 'src/reports'):
    for folder, _, files in sorted(os.walk(os.path.join(root, top))):
        for name in sorted(files):
            if not name.endswith('.cpp') or name.endswith('_test.cpp'):
                continue
            path = os.path.join(folder, name)
            with open(path, errors='replace') as f:
                lines = [line.split('//')[0] for line in f.read().split('\n')]
            own = '\n'.join(lines)
            heads = local_headers(path, own)
            text = heads + '\n' + own
            plain, changes, spans = blocks_of(text)
            seen = {}
            offset = len(heads) + 1
            starts = []
            for line in lines:
                starts.append(offset)
                offset += len(line) + 1
            for number, code in enumerate(lines, 1):
                for m in write.finditer(code):
                    head = m.group(2) or m.group(5)
                    chain = m.group(3) or m.group(6)
                    at = starts[number - 1] + (m.start(2) if m.group(2) else m.start(5))
                    counted = head in always or (head == 'base' and re.match(r'\s*->\s*(player|team)\b', chain))
                    if not counted and head not in keywords:
                        if head not in seen:
                            seen[head] = [d for d in declarations_of(head).finditer(plain) if d.group(2) not in keywords]
                        found = [d for d in seen[head] if d.end() <= at and in_scope(d, at, plain, changes, spans)]
                        if not found:
                            # A member: declared with its class in a header.
                            found = [d for d in seen[head] if d.end() <= len(heads) and is_field(d, plain)]
                        if found:
                            kind = kind_of(found[-1], plain)
                            counted = kind == 'record' or (kind == 'model value' and '->' in chain)
                    if counted:
                        total += 1
                        print(f'{os.path.relpath(path, root)}:{number}: {lines[number - 1].strip()}')
                        break
print(f'total {total}')
