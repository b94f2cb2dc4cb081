<tr class="[%CLASS]"><td class="block_title">[%TITLE]</td><td class="block_text">[%TEXT]</td></tr>
