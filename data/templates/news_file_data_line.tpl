<tr class="line[%LINE]"><td>[%NEWS_TEXT]</td></tr>
