<tr class="[%CLASS]"><td>[%TEXT]</td><td>[%VALUE]</td></tr>
