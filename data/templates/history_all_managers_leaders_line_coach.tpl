<tr class="[%CLASS]"><td><span class="coach" title="[%Coach_ID]">[%Coach_Name]</span></td><td>[%VALUE]</td></tr>
