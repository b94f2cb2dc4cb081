<tr class="[%CLASS]"><td>[%Data0]</td><td>[%Data1]</td><td>[%Data2]</td><td>[%Data3]</td><td>[%Data4]</td><td>[%Data5]</td></tr>
