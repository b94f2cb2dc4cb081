<tr class="line[%CLASS]"><td>[%Date]</td><td>[%Text]</td></tr>
