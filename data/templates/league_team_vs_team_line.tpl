<tr><td class="box">[%BOX1]</td><td class="box">[%BOX2]</td><td class="box">[%BOX3]</td></tr>
