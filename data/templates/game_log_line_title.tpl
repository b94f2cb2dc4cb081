<tr><th class="title1">[%TITLE1]</th><th class="title2">[%TITLE2]</th></tr>
