<tr class="[%CLASS]"><td><a href="league_[%ID]_index.html">[%Name]</a></td><td>[%Level]</td><td>[%FromTo]</td><td class="parent">[%ParentLeagueName]</td></tr>
