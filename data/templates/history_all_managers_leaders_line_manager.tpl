<tr class="[%CLASS]"><td><span title="[%Manager_ID]">[%Manager_Name]</span></td><td>[%VALUE]</td></tr>
