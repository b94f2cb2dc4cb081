<div class="section">
