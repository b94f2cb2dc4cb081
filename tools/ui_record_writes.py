#!/usr/bin/env python3
"""Lists the statements of the interface code (src/ui, src/pages, src/reports)
that write a field of a model record: a member assigned, added to or counted
through a pointer or reference whose type is a model class, or through the
current database. Prints one line per write and the count last.

A heuristic walk: a variable counts as a record when the file declares it with
a model class's type (PLAYER* player, TEAM& team, auto* t = ...get_team(...)),
or when the write goes through base->player / base->team / current_database."""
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
declared = re.compile(r'\b(?:const\s+)?(?:' + types + r')\s*[*&]\s*(?:const\s+)?(\w+)')
auto_lookup = re.compile(r'\bauto\s*[*&]\s*(\w+)\s*=\s*[^;\n]*(?:\bget_team|\bget_player|\bget_league|\bget_coach|->world\b|'
                         r'get_human_manager|get_game|static_cast<(?:const\s+)?(?:' + types + r')\s*\*>)')
write = re.compile(r'(?<![=!<>])(?:^|[;{(\s])((\w+)((?:\s*(?:->|\.)\s*\w+(?:\[[^]]*\])?)+))\s*(?:=(?!=)|\+=|-=|\|=|&=|\^=|\+\+|--)'
                   r'|(?:\+\+|--)\s*((\w+)((?:\s*(?:->|\.)\s*\w+(?:\[[^]]*\])?)+))')
always = {'current_database', 'database'}
total = 0
for top in ('src/ui', 'src/pages', 'src/reports'):
    for folder, _, files in sorted(os.walk(os.path.join(root, top))):
        for name in sorted(files):
            if not name.endswith('.cpp') or name.endswith('_test.cpp'):
                continue
            path = os.path.join(folder, name)
            with open(path, errors='replace') as f:
                lines = f.read().split('\n')
            text = '\n'.join(lines)
            records = set(declared.findall(text)) | set(auto_lookup.findall(text))
            for number, line in enumerate(lines, 1):
                code = line.split('//')[0]
                for m in write.finditer(code):
                    head = m.group(2) or m.group(5)
                    chain = m.group(3) or m.group(6)
                    via_base = head == 'base' and re.match(r'\s*->\s*(player|team)\b', chain)
                    if head in records or head in always or via_base:
                        total += 1
                        print(f'{os.path.relpath(path, root)}:{number}: {line.strip()}')
                        break
print(f'total {total}')
