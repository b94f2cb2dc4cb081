<div class="link"><a href="[%LINK]">[%TEXT]</a></div>
